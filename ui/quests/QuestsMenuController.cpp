/*
 * Carries a quest claim from the button press to its result on screen. A click remembers the quest
 * and starts the claim through the loading popup; the success or error method later hides that
 * popup and refreshes the menu. Success also plays effects for the remembered quest's first
 * reward, and an error shows a message. The UI root, the popups, the effects service and the menu
 * may each be absent, and that step is then skipped or run directly.
 */
#include "ui/quests/QuestsMenuController.h"

#include "game/currencies/IResourcesEffectsService.h"
#include "kernel/utils/ExtensionsUtil.h"
#include "meta/quests/FireQuestSystem.h"
#include "meta/quests/QuestController.h"
#include "platform/di/Container.h"
#include "ui/FireUISystem.h"
#include "ui/popups/BinaryChoicePopupController.h"
#include "ui/popups/LoadingPopupController.h"
#include "ui/quests/QuestOrder.h"

#include <optional>

namespace ui {

using game::currencies::ResourceFx;
using platform::di::Need;

platform::di::NeedList QuestsMenuController::Needs()
{
    platform::di::NeedList needs = MenuController<QuestsMenu>::Needs();
    needs.push_back(Need::Optional<meta::FireQuestSystem>());
    needs.push_back(Need::Optional<game::currencies::IResourcesEffectsService>());
    return needs;
}

void QuestsMenuController::Inject(platform::di::Container& container)
{
    MenuController<QuestsMenu>::Inject(container);
    _fireQuestSystem = container.TryResolve<meta::FireQuestSystem>();
    _effectsService = container.TryResolve<game::currencies::IResourcesEffectsService>();
}

void QuestsMenuController::OnClaimQuestButtonClick(const std::shared_ptr<meta::QuestController>& quest)
{
    // Stored before the claim starts, because OnQuestClaimedSuccess takes no quest and reads the
    // reward from here. A null quest clears the remembered one and claims nothing.
    _currentController = quest;
    if (!quest) return;
    const auto& model = quest->GetDynamicModel();
    const std::string questId = model ? model->id : std::string();
    // The callback captures a weak pointer and a copy of the id, so it depends on neither this
    // controller nor the quest and does nothing once the quest system is gone.
    std::weak_ptr<meta::FireQuestSystem> system = _fireQuestSystem;
    auto claim = [system, questId] {
        if (auto questSystem = system.lock()) questSystem->ClaimQuest(questId);
    };
    FireUISystem* root = uiSystem.get();
    // The loading popup is given the claim as a callback; without a popup the claim runs at once.
    if (root && root->loadingPopupController) root->loadingPopupController->ShowMenu({}, {}, claim);
    else claim();
}

void QuestsMenuController::OnQuestClaimedSuccess()
{
    FireUISystem* root = uiSystem.get();
    if (root && root->loadingPopupController) root->loadingPopupController->HideMenu();
    std::string resource;
    double amount = 0.0;
    const auto& effects = _effectsService;
    // FirstReward reads one entry, so a quest with several rewards gets effects for the first
    // alone.
    if (_currentController && quests::FirstReward(*_currentController, resource, amount) && effects) {
        // Stays empty for a resource id outside the four known ones; the effects are then skipped,
        // but the screen still refreshes.
        std::optional<ResourceFx::eResourceType> type;
        if (resource == quests::MONEY_RESOURCE_ID) type = ResourceFx::eResourceType::MONEY;
        else if (resource == quests::GEMS_RESOURCE_ID) type = ResourceFx::eResourceType::GEMS;
        else if (resource == quests::PARTS_RESOURCE_ID) type = ResourceFx::eResourceType::PARTS;
        else if (resource == quests::TECH_RESOURCE_ID) type = ResourceFx::eResourceType::TECH;
        if (type) {
            effects->ShowCurrencyExplosion(*type);
            effects->AddCurrencyAnimated(*type, amount, {0.0f, 0.0f}, CLAIM_ITEM_TYPE);
        }
    }
    if (auto* screen = GetMenu()) screen->Refresh();
}

void QuestsMenuController::OnQuestClaimedError()
{
    FireUISystem* root = uiSystem.get();
    const std::string message = kernel::ExtensionsUtil::Localized("UI_CLAIM_QUEST_ERROR", "UI");
    // May run after this method has returned, so it captures the UI handle and resolves it again
    // instead of keeping the raw root pointer.
    auto showError = [handle = uiSystem, message] {
        if (FireUISystem* ui = handle.get(); ui && ui->binaryChoicePopupController)
            ui->binaryChoicePopupController->ShowMenu({}, message, nullptr, nullptr, false);
    };
    // The message is appended to the hiding of the loading popup, so that the two popups follow
    // each other; with no loading popup it shows directly.
    if (root && root->loadingPopupController) root->loadingPopupController->HideMenu().AppendCallback(showError);
    else showError();
    if (auto* screen = GetMenu()) screen->Refresh();
}

} // namespace ui

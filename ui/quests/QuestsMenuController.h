#pragma once

#include "ui/MenuController.h"
#include "ui/quests/IQuestsMenuEventsListener.h"
#include "ui/quests/QuestsMenu.h"

#include <memory>

namespace game::currencies {
class IResourcesEffectsService;
}
namespace meta {
class FireQuestSystem;
class QuestController;
}

namespace ui {

// Claims a quest behind the loading popup and plays its reward's flight to the top bar.
class QuestsMenuController : public MenuController<QuestsMenu>, public IQuestsMenuEventsListener {
public:
    static constexpr const char* CLAIM_ITEM_TYPE = "Quests";

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    void InjectDependencies(std::shared_ptr<meta::FireQuestSystem> questSystem,
                            std::shared_ptr<game::currencies::IResourcesEffectsService> effects)
    {
        _fireQuestSystem = std::move(questSystem);
        _effectsService = std::move(effects);
    }

    void OnClaimQuestButtonClick(const std::shared_ptr<meta::QuestController>& quest) override;
    // Both are the quest system's answer to the claim of the remembered quest.
    virtual void OnQuestClaimedSuccess();
    virtual void OnQuestClaimedError();

    const std::shared_ptr<meta::QuestController>& CurrentQuest() const { return _currentController; }

private:
    // Weak: the quest system's listener holds this controller.
    std::weak_ptr<meta::FireQuestSystem> _fireQuestSystem;
    std::shared_ptr<game::currencies::IResourcesEffectsService> _effectsService;
    std::shared_ptr<meta::QuestController> _currentController;
};

} // namespace ui

/*
 * Passes quest events on to the screens. One listener hears of completed quests, checks that the
 * quest belongs to the active group, then updates the main screen and makes the quest system
 * choose its active group again. The other hears that choice and the outcome of claims, and
 * forwards them to the main screen and the quests screen. The screens are optional, and a step
 * whose screen is absent is skipped.
 */
#include "meta/quests/FireQuestListeners.h"

#include "platform/di/Container.h"
#include "ui/mainmenu/FireMainMenu.h"
#include "ui/FireUISystem.h"
#include "ui/quests/QuestsMenuController.h"

namespace meta {

platform::di::NeedList FireQuestEventListener::Needs()
{
    using platform::di::Need;
    return {Need::Optional<ui::FireUISystem>(), Need::Optional<FireQuestSystem>()};
}

void FireQuestEventListener::Inject(platform::di::Container& container)
{
    _uISystem = container.TryResolve<ui::FireUISystem>();
    _questSystem = container.TryResolve<FireQuestSystem>();
}

void FireQuestEventListener::OnQuestComplete(QuestController& quest)
{
    auto system = _questSystem.lock();
    if (!system || !system->IsQuestActive(quest)) return;
    // Asked before the refresh, which may make another group the active one.
    if (ui::FireMainMenu* main = _uISystem ? _uISystem->MainMenu() : nullptr) main->CheckIfShowQuestNotification();
    system->RefreshActiveQuestGroup();
}

platform::di::NeedList FireQuestSystemEventsListener::Needs()
{
    using platform::di::Need;
    return {Need::Optional<ui::QuestsMenuController>(), Need::Optional<ui::FireUISystem>()};
}

void FireQuestSystemEventsListener::Inject(platform::di::Container& container)
{
    _questsMenuController = container.TryResolve<ui::QuestsMenuController>();
    _uiSystem = container.TryResolve<ui::FireUISystem>();
}

void FireQuestSystemEventsListener::OnQuestGroupRefresh(const std::shared_ptr<QuestGroupController>&)
{
    // The group passed in may be null and is not read here.
    if (ui::FireMainMenu* main = _uiSystem ? _uiSystem->MainMenu() : nullptr) main->RefreshAlerts();
}

void FireQuestSystemEventsListener::OnClaimQuestSuccess(QuestController&)
{
    if (_questsMenuController) _questsMenuController->OnQuestClaimedSuccess();
}

void FireQuestSystemEventsListener::OnClaimQuestError()
{
    if (_questsMenuController) _questsMenuController->OnQuestClaimedError();
}

} // namespace meta

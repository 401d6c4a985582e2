#pragma once

#include "meta/quests/FireQuestSystem.h"
#include "platform/di/IInjectable.h"

#include <memory>

namespace ui {
class FireUISystem;
class QuestsMenuController;
} // namespace ui

namespace meta {

// Completion of a quest of the active group reaches the main screen; other groups' quests are ignored.
class FireQuestEventListener final : public IQuestEventListener, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void OnQuestComplete(QuestController& quest) override;
    void OnQuestGoalCompleted(QuestController&, int) override {}

private:
    std::shared_ptr<ui::FireUISystem> _uISystem;
    // The system holds its quests and they hold this listener: the way back does not own.
    std::weak_ptr<FireQuestSystem> _questSystem;
};

// The active group's changes reach the main screen's badges, claim outcomes the quests screen.
class FireQuestSystemEventsListener final : public IFireQuestSystemEventsListener, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void OnQuestGroupRefresh(const std::shared_ptr<QuestGroupController>& activeQuestGroup) override;
    void OnClaimQuestSuccess(QuestController& quest) override;
    void OnClaimQuestError() override;

private:
    std::shared_ptr<ui::QuestsMenuController> _questsMenuController;
    std::shared_ptr<ui::FireUISystem> _uiSystem;
};

// Quest state lives in the server's user-state data: nothing is kept on the device.
class FireQuestPersistentService final : public IQuestPersistentService {
public:
    void StartSave() override {}
    void EndSave() override {}
    std::shared_ptr<server::gamedata::QuestDynamicModel> LoadQuest(const std::string&) override { return nullptr; }
    void SaveQuest(const std::string&, const std::shared_ptr<server::gamedata::QuestDynamicModel>&) override {}
};

} // namespace meta

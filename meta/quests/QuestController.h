#pragma once

#include "meta/quests/QuestPorts.h"
#include "platform/di/IInjectable.h"

#include <memory>
#include <string>
#include <vector>

namespace meta {

// One quest of a group: measures its goals against their targets and tells the listener when the quest
// (or one goal) becomes done. The device-measured and the server-resolved kinds override the slots.
class QuestController : public platform::di::IInjectable {
public:
    static constexpr const char* SCOPE_QUEST = "QUEST";
    static constexpr const char* SCOPE_GLOBAL = "GLOBAL";

    ~QuestController() override = default;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    virtual void Save() {}
    virtual void SyncWithServer() {}
    virtual float GetActualAmount(int goalIndex)
    {
        (void)goalIndex;
        return 0.0f;
    }
    virtual void Init() {}

    void Initialize(std::shared_ptr<server::gamedata::QuestDynamicModel> model,
                    std::shared_ptr<server::gamedata::QuestStaticModel> definition);
    void RefreshProgressAll();

    bool IsCompleted() const { return _model && _model->is_completed(); }
    const std::shared_ptr<server::gamedata::QuestDynamicModel>& GetDynamicModel() const { return _model; }
    const std::shared_ptr<server::gamedata::QuestStaticModel>& GetStaticModel() const { return _definiton; }
    int GoalCount() const { return _definiton ? static_cast<int>(_definiton->goal_check.size()) : 0; }

protected:
    bool RefreshProgress(int i);
    // Short goal arrays would be read out of range: they are brought to the goal count, once per record.
    void FitArrays();
    int GoalValue(int i) const;
    const std::string& GoalText(const std::vector<std::string>& values, int i) const;

    std::shared_ptr<server::gamedata::QuestDynamicModel> _model;
    std::shared_ptr<server::gamedata::QuestStaticModel> _definiton;
    std::shared_ptr<IQuestDataService> _dataService;
    std::shared_ptr<IQuestPersistentService> _persistentService;
    std::shared_ptr<IQuestEventListener> _eventListener;
    std::weak_ptr<platform::di::Container> _container;
    bool _shortArraysLogged = false;
};

// Measured on the device: each goal has a checker made from the container under its check id.
class QuestControllerLocal : public QuestController {
public:
    void Save() override;
    float GetActualAmount(int goalIndex) override;
    void Init() override;

private:
    std::vector<std::shared_ptr<IGoalChecker>> _goalsChecker;
};

// Resolved at the server: done exactly when the server's record says so.
class QuestControllerServer : public QuestController {
public:
    void SyncWithServer() override;
    void Init() override;

private:
    bool _hasNotifiedCompleted = false;
};

} // namespace meta

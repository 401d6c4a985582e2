#pragma once

#include "server/gamedata/QuestDynamicModel.h"
#include "server/gamedata/QuestGroupDynamicModel.h"
#include "server/gamedata/QuestStaticModel.h"

#include <memory>
#include <string>
#include <vector>

namespace meta {

class QuestController;

// Where quest records and definitions come from.
class IQuestDataService {
public:
    virtual ~IQuestDataService() = default;
    virtual std::shared_ptr<server::gamedata::QuestStaticModel> GetQuestDefinition(const std::string& staticId) = 0;
    virtual std::shared_ptr<server::gamedata::QuestDynamicModel> GetQuestServerModel(const std::string& questId) = 0;
    // The service keeps the list; it stays valid until the next call.
    virtual const std::vector<std::string>& GetQuestGroupList() = 0;
    virtual std::shared_ptr<server::gamedata::QuestGroupDynamicModel> GetQuestGroupServerModel(const std::string& questGroupId) = 0;
};

// Where a device-measured quest keeps its record between runs.
class IQuestPersistentService {
public:
    virtual ~IQuestPersistentService() = default;
    virtual void StartSave() = 0;
    virtual void EndSave() = 0;
    virtual std::shared_ptr<server::gamedata::QuestDynamicModel> LoadQuest(const std::string& questId) = 0;
    virtual void SaveQuest(const std::string& questId, const std::shared_ptr<server::gamedata::QuestDynamicModel>& model) = 0;
};

class IQuestEventListener {
public:
    virtual ~IQuestEventListener() = default;
    virtual void OnQuestComplete(QuestController& quest) = 0;
    virtual void OnQuestGoalCompleted(QuestController& quest, int goalIndex) = 0;
};

// Measures one kind of goal; the parameter names what (a statistic key, ...).
class IGoalChecker {
public:
    virtual ~IGoalChecker() = default;
    virtual int GetActualValue(const std::string& parameter) = 0;
};

} // namespace meta

/*
 * Answers quest-group lookups from an in-memory map, so that code asking for a group by id meets
 * real group and quest controllers. QuestGroups shares one holder of that map with its base as the
 * operator, so a group made through Group or AddQuest is the one a later lookup of the same id
 * finds. QuestData is a separate source that lists group ids but gives null for every model asked
 * of it.
 */
#pragma once

// Quest records for the badge tests: groups held by id, each quest completed or not, with no server behind.

#include "meta/quests/FireQuestSystem.h"
#include "meta/quests/QuestController.h"
#include "meta/quests/QuestGroupController.h"
#include "meta/quests/QuestPorts.h"
#include "meta/quests/QuestSystem.h"
#include "server/gamedata/QuestDynamicModel.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace alerts_test {

class QuestData final : public meta::IQuestDataService {
public:
    std::vector<std::string> groups;
    std::shared_ptr<server::gamedata::QuestStaticModel> GetQuestDefinition(const std::string&) override { return nullptr; }
    std::shared_ptr<server::gamedata::QuestDynamicModel> GetQuestServerModel(const std::string&) override { return nullptr; }
    const std::vector<std::string>& GetQuestGroupList() override { return groups; }
    std::shared_ptr<server::gamedata::QuestGroupDynamicModel> GetQuestGroupServerModel(const std::string&) override
    {
        return nullptr;
    }
};

class HeldGroups final : public meta::IQuestOperator {
public:
    std::map<std::string, std::shared_ptr<meta::QuestGroupController>> held;
    void Initialize(const std::vector<std::string>*) override {}
    void Save() override {}
    void RefreshAllGroups() override {}
    void RefreshById(const std::string&) override {}
    std::shared_ptr<meta::QuestGroupController> GetQuestGroup(const std::string& id) override
    {
        // Uses find and not operator[], so asking for an unknown id gives null and leaves no empty
        // entry in the map.
        auto it = held.find(id);
        return it == held.end() ? nullptr : it->second;
    }
};

class QuestGroups final : public meta::FireQuestSystem {
public:
    QuestGroups() : _groups(std::make_shared<HeldGroups>()) { SetOperator(_groups); }

    // The group of that id, made empty on first use.
    meta::QuestGroupController& Group(const std::string& id)
    {
        // operator[] puts a null pointer under a new id; the next line replaces it before anyone
        // can dereference it.
        auto& group = _groups->held[id];
        if (!group) group = std::make_shared<meta::QuestGroupController>();
        return *group;
    }
    void AddQuest(const std::string& groupId, bool completed)
    {
        auto& group = Group(groupId);
        auto model = std::make_shared<server::gamedata::QuestDynamicModel>();
        model->set_is_completed(completed);
        auto quest = std::make_shared<meta::QuestController>();
        quest->Initialize(model, nullptr);
        // The key is built before the entry goes in, so it carries TotalQuests as it stood without
        // the new quest. A repeated number would overwrite an earlier quest of the group.
        group.GetQuests()[groupId + "_" + std::to_string(group.TotalQuests())] = quest;
    }

private:
    std::shared_ptr<HeldGroups> _groups;
};

} // namespace alerts_test

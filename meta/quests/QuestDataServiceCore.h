/*
 * Answers quest lookups from two game models: definitions from the static one, records and groups
 * from the dynamic one. Single lookups are passed straight on and give null while the model is not
 * set. The group list is instead rebuilt on each call into a vector the service keeps, read
 * directly from the concrete dynamic model when there is one. Inject or SetModels has to run first
 * for any lookup to find something.
 */
#pragma once

#include "meta/quests/QuestPorts.h"
#include "platform/di/Container.h"
#include "platform/di/IInjectable.h"
#include "server/gamedata/GameDynamicModel.h"
#include "server/gamedata/IGameDynamicModel.h"
#include "server/gamedata/IGameStaticModel.h"

#include <memory>
#include <string>
#include <vector>

namespace meta {

// Definitions from the configuration model, records from the user-state model the replies fill.
class QuestDataServiceCore final : public IQuestDataService, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs()
    {
        using platform::di::Need;
        return {Need::Of<server::gamedata::IGameStaticModel>(), Need::Of<server::gamedata::IGameDynamicModel>()};
    }
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override
    {
        _gameStatic = container.Resolve<server::gamedata::IGameStaticModel>();
        _gameDynamic = container.Resolve<server::gamedata::IGameDynamicModel>();
        // Null when the dynamic model is some other implementation; GetQuestGroupList then goes
        // through the interface.
        _records = std::dynamic_pointer_cast<server::gamedata::GameDynamicModel>(_gameDynamic);
    }
    // Does the work of Inject with models given by hand. The cast is repeated because _records
    // must follow _gameDynamic, or the group list would still come from the previous model.
    void SetModels(std::shared_ptr<server::gamedata::IGameStaticModel> gameStatic,
                   std::shared_ptr<server::gamedata::IGameDynamicModel> gameDynamic)
    {
        _gameStatic = std::move(gameStatic);
        _gameDynamic = std::move(gameDynamic);
        _records = std::dynamic_pointer_cast<server::gamedata::GameDynamicModel>(_gameDynamic);
    }

    std::shared_ptr<server::gamedata::QuestStaticModel> GetQuestDefinition(const std::string& staticId) override
    {
        return _gameStatic ? _gameStatic->GetQuest(staticId) : nullptr;
    }
    std::shared_ptr<server::gamedata::QuestDynamicModel> GetQuestServerModel(const std::string& questId) override
    {
        return _gameDynamic ? _gameDynamic->GetQuest(questId) : nullptr;
    }
    // The reference is to _groupIds, which the next call overwrites. A caller that may trigger
    // another read while looping has to copy the list first, as QuestOperator::Synchronize does.
    const std::vector<std::string>& GetQuestGroupList() override
    {
        // The badges read this whenever an amount changes: the kept strings are overwritten in place, so a
        // read of an unchanged list does not touch the heap.
        if (_records) {
            std::size_t n = 0;
            for (const auto& entry : _records->questGroupsMap()) {
                if (n < _groupIds.size()) _groupIds[n] = entry.first;
                else _groupIds.push_back(entry.first);
                ++n;
            }
            // Drops what is left of a longer earlier list: with three ids kept and two entries
            // now, both are overwritten and the third goes. With four entries, three are
            // overwritten and one is appended.
            _groupIds.resize(n);
        } else if (_gameDynamic) {
            _groupIds = _gameDynamic->QuestsGroups();
        } else {
            _groupIds.clear();
        }
        return _groupIds;
    }
    std::shared_ptr<server::gamedata::QuestGroupDynamicModel> GetQuestGroupServerModel(const std::string& questGroupId) override
    {
        return _gameDynamic ? _gameDynamic->GetQuestGroup(questGroupId) : nullptr;
    }

private:
    std::shared_ptr<server::gamedata::IGameStaticModel> _gameStatic;
    std::shared_ptr<server::gamedata::IGameDynamicModel> _gameDynamic;
    // The same object as _gameDynamic under its concrete type, or null.
    std::shared_ptr<server::gamedata::GameDynamicModel> _records;
    std::vector<std::string> _groupIds;
};

} // namespace meta

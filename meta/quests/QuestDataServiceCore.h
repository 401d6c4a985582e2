#pragma once

#include "meta/quests/QuestPorts.h"
#include "platform/di/Container.h"
#include "platform/di/IInjectable.h"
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
    }
    void SetModels(std::shared_ptr<server::gamedata::IGameStaticModel> gameStatic,
                   std::shared_ptr<server::gamedata::IGameDynamicModel> gameDynamic)
    {
        _gameStatic = std::move(gameStatic);
        _gameDynamic = std::move(gameDynamic);
    }

    std::shared_ptr<server::gamedata::QuestStaticModel> GetQuestDefinition(const std::string& staticId) override
    {
        return _gameStatic ? _gameStatic->GetQuest(staticId) : nullptr;
    }
    std::shared_ptr<server::gamedata::QuestDynamicModel> GetQuestServerModel(const std::string& questId) override
    {
        return _gameDynamic ? _gameDynamic->GetQuest(questId) : nullptr;
    }
    std::vector<std::string> GetQuestGroupList() override
    {
        return _gameDynamic ? _gameDynamic->QuestsGroups() : std::vector<std::string>{};
    }
    std::shared_ptr<server::gamedata::QuestGroupDynamicModel> GetQuestGroupServerModel(const std::string& questGroupId) override
    {
        return _gameDynamic ? _gameDynamic->GetQuestGroup(questGroupId) : nullptr;
    }

private:
    std::shared_ptr<server::gamedata::IGameStaticModel> _gameStatic;
    std::shared_ptr<server::gamedata::IGameDynamicModel> _gameDynamic;
};

} // namespace meta

#pragma once

#include "coresystems/clans/IClan.h"
#include "coresystems/combatlog/ICombatLogEntry.h"
#include "platform/di/TypeInfo.h"
#include "server/gamedata/GameDynamicModel.h"
#include "server/gamedata/RecordMap.h"

namespace coresystems {

// The framework's model for games that bind the social systems (and for their tests): the framework's
// maps plus the clans and the combat log. The fire game keeps its own model.
class CoreSystemsDynamicModel : public server::gamedata::GameDynamicModel, public IClansContainer, public ICombatLogContainer {
public:
    using Interfaces = platform::di::TypeList<server::gamedata::IGameDynamicModel, server::gamedata::GameDynamicModel,
                                              IClansContainer, ICombatLogContainer>;

    const platform::json::TypeInfo& JsonType() const override { return platform::json::TypeOf<CoreSystemsDynamicModel>(); }

    std::vector<std::string> CombatLogEntries() const override { return combatLog.Ids(); }
    std::shared_ptr<CombatLogEntryDynamicModel> GetCombatLogEntry(const std::string& id) const override
    {
        return combatLog.Get(id);
    }

    std::vector<std::string> Clans() const override { return clans.Ids(); }
    std::shared_ptr<ClanDynamicModel> GetClan(const std::string& id) const override { return clans.Get(id); }

    server::gamedata::RecordMap<ClanDynamicModel> clans;
    server::gamedata::RecordMap<CombatLogEntryDynamicModel> combatLog;

    static void JsonFields(platform::json::FieldList<CoreSystemsDynamicModel>& f)
    {
        f.Base<server::gamedata::GameDynamicModel>();
        f.Field("clans", &CoreSystemsDynamicModel::clans);
        f.Field("combatLog", &CoreSystemsDynamicModel::combatLog);
    }

protected:
    void ClearAddedMaps() override
    {
        clans.Clear();
        combatLog.Clear();
    }
};

} // namespace coresystems

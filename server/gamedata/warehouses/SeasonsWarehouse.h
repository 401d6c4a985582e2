/*
 * Registers seasons and hands them their rewards, matched by id text rather than by a list of
 * references. Since resolution never fails, a season leaves the pending queue after one pass;
 * rewards registered later reach it only when it is resolved again.
 */
#pragma once

#include "platform/di/Container.h"
#include "server/gamedata/ISeason.h"
#include "server/gamedata/warehouses/DataWarehouse.h"

namespace server::gamedata {

// A season gains every registered reward whose id contains its prizes prefix; always resolved.
class SeasonsWarehouse : public DataWarehouse<ISeason>, public platform::di::IInjectable {
public:
    SeasonsWarehouse() : DataWarehouse("SeasonsWarehouse") {}
    static platform::di::NeedList Needs() { return {platform::di::Need::Of<IWarehouse<ISeasonReward>>()}; }
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override
    {
        _seasonsWarehouse = container.Resolve<IWarehouse<ISeasonReward>>();
    }

    // Holds the rewards, not the seasons.
    std::shared_ptr<IWarehouse<ISeasonReward>> _seasonsWarehouse;

protected:
    bool ResolveEntity(const Ptr& season) override
    {
        if (!season || !_seasonsWarehouse) return true;
        const std::string prefix = season->PrizesPrefix();
        for (const auto& [id, reward] : *_seasonsWarehouse) {
            // The match may be anywhere in the id: "s1_" accepts both "s1_gold" and "old_s1_gold".
            if (!reward || reward->Id().find(prefix) == std::string::npos) continue;
            // The check lets the season be resolved repeatedly without gaining a reward twice.
            if (!season->HasReward(reward)) season->AddReward(reward);
        }
        return true;
    }
};

} // namespace server::gamedata

/*
 * Registers players and links each one to the shared character objects it owns. The ids come from
 * the player's data and are looked up in the injected character warehouse, so Inject has to run
 * before a player with characters can resolve.
 */
#pragma once

#include "coresystems/characters/Player.h"
#include "platform/di/Container.h"
#include "server/gamedata/warehouses/DataWarehouse.h"

#include <algorithm>

namespace server::gamedata {

// A player is resolved once every character it owns is registered in the character warehouse;
// characters found are appended to its owned list once each.
class PlayerWarehouse : public DataWarehouse<coresystems::Player>, public platform::di::IInjectable {
public:
    PlayerWarehouse() : DataWarehouse("PlayerWarehouse") {}
    static platform::di::NeedList Needs() { return {platform::di::Need::Of<IWarehouse<coresystems::Character>>()}; }
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override
    {
        CharactersWarehouse = container.Resolve<IWarehouse<coresystems::Character>>();
    }

    std::shared_ptr<IWarehouse<coresystems::Character>> CharactersWarehouse;

protected:
    bool ResolveEntity(const Ptr& player) override
    {
        if (!player || !player->Data) return true;
        bool all = true;
        for (const std::string& id : player->Data->ownedCharactersId) {
            // Without a character warehouse every id counts as missing, so the player stays
            // pending.
            auto character = CharactersWarehouse ? CharactersWarehouse->Find(id) : nullptr;
            if (!character) {
                all = false;
                // The loop goes on after a miss: with ids A, B, C and B unregistered, A and C are
                // linked now and a later pass adds B.
                continue;
            }
            auto& owned = player->OwnedCharacters;
            // Compares pointers, not ids; this keeps repeated passes from adding a character
            // twice.
            if (std::find(owned.begin(), owned.end(), character) == owned.end()) owned.push_back(character);
        }
        return all;
    }
};

} // namespace server::gamedata

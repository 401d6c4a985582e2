/*
 * Keeps three separate id lists, for characters, items and buildings, and names their JSON keys.
 */
#pragma once

#include "platform/json/FieldList.h"

#include <string>
#include <vector>

namespace server::gamedata {

// The player's record: the ids of what the player owns.
struct PlayerDynamicModel {
    // Holds ids, not records, so the details must be looked up elsewhere. A vector keeps order and
    // does not reject duplicates.
    std::vector<std::string> ownedCharactersId;
    std::vector<std::string> ownedItemsId;
    std::vector<std::string> ownedBuildingsId;

    virtual ~PlayerDynamicModel() = default;

    static void JsonFields(platform::json::FieldList<PlayerDynamicModel>& f)
    {
        f.Field("ownedCharactersId", &PlayerDynamicModel::ownedCharactersId);
        f.Field("ownedItemsId", &PlayerDynamicModel::ownedItemsId);
        f.Field("ownedBuildingsId", &PlayerDynamicModel::ownedBuildingsId);
    }
};

} // namespace server::gamedata

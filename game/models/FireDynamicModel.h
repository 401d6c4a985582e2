/*
 * Extends the framework's player state with one map of card records, filled through the JSON field
 * list and emptied through the clearing hook. A further map needs an entry in both places.
 */
#pragma once

#include "meta/cards/CardDynamicModel.h"
#include "platform/di/TypeInfo.h"
#include "server/gamedata/GameDynamicModel.h"
#include "server/gamedata/RecordMap.h"

namespace game {

// The player's server-side state: the framework's model plus the player's cards by card id.
class FireDynamicModel : public server::gamedata::GameDynamicModel {
public:
    using Interfaces = platform::di::TypeList<server::gamedata::IGameDynamicModel, server::gamedata::GameDynamicModel>;

    const platform::json::TypeInfo& JsonType() const override { return platform::json::TypeOf<FireDynamicModel>(); }

    server::gamedata::RecordMap<meta::CardDynamicModel> cards;

    static void JsonFields(platform::json::FieldList<FireDynamicModel>& f)
    {
        f.Base<server::gamedata::GameDynamicModel>();
        f.Field("cards", &FireDynamicModel::cards);
    }

protected:
    // Clears only what this class adds; the maps of the base class are not touched here.
    void ClearAddedMaps() override { cards.Clear(); }
};

} // namespace game

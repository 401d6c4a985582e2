#pragma once

#include "localserver/Database.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace meta {
struct CardStaticModel;
}

namespace localserver {

// One user's card, as the client's CardDynamicModel reads it.
struct StoredCard {
    std::string id;
    std::string templateId;
    std::int32_t level = 0;
    std::int32_t tokens = 0;

    nlohmann::ordered_json ToJson() const;
};

// What a prize did to one card: the record as stored after it, and how its fragments were split between the
// card and recycling.
struct CardWin {
    StoredCard card;
    std::int32_t taken = 0;
    std::int32_t recycled = 0;
};

// The users' card records, kept in the framework's per-user record table under the map "cards".
// Every function takes the connection lock itself.
class CardStore {
public:
    static constexpr const char* kMap = "cards";

    // The user's record of the card, or a fresh level-0 one (not stored) when there is none or it is unreadable.
    static StoredCard Get(Database& db, const std::string& userId, const std::string& cardId);
    static void Put(Database& db, const std::string& userId, const StoredCard& card);
    // Adds won fragments to the user's card by the shared levelling rule and stores the result. None, with
    // nothing stored, when the card has no record in the bundle.
    static std::optional<CardWin> Win(Database& db, const std::string& userId, const std::string& cardId,
                                      std::int32_t won, const meta::CardStaticModel* record);
    // {card id: record} of the user, in the order the cards were first stored; an unreadable record is
    // logged and left out.
    static nlohmann::ordered_json Records(Database& db, const std::string& userId);
    // The same for the given ids only (those the user holds).
    static nlohmann::ordered_json Records(Database& db, const std::string& userId, const std::vector<std::string>& cardIds);
};

} // namespace localserver

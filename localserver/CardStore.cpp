/*
 * Keeps each user's cards as JSON texts in one map of the framework store, keyed by card id. Win
 * is the path that changes a card: it reads the card through Get, lets the levelling rules spend
 * the won tokens, and writes it back with Put. Records gathers the stored cards into one object
 * for replies, skipping unreadable ones.
 */
#include "localserver/CardStore.h"

#include "localserver/FrameworkStore.h"
#include "meta/cards/CardLevelling.h"
#include "meta/cards/CardStaticModel.h"
#include "platform/engine/Log.h"

#include <algorithm>

namespace localserver {

namespace {

bool Read(const std::string& text, StoredCard& out)
{
    // Parsing with exceptions off yields a discarded value for broken text, so bad data ends in
    // false rather than a throw.
    auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return false;
    const auto id = json.find("id");
    const auto templateId = json.find("templateId");
    const auto level = json.find("level");
    const auto tokens = json.find("tokens");
    // Only the id is required. A missing or wrongly typed template falls back to the id, and level
    // and tokens to 0.
    if (id == json.end() || !id->is_string()) return false;
    out.id = id->get<std::string>();
    out.templateId = templateId != json.end() && templateId->is_string() ? templateId->get<std::string>() : out.id;
    out.level = level != json.end() && level->is_number_integer() ? level->get<std::int32_t>() : 0;
    out.tokens = tokens != json.end() && tokens->is_number_integer() ? tokens->get<std::int32_t>() : 0;
    return true;
}

} // namespace

nlohmann::ordered_json StoredCard::ToJson() const
{
    return nlohmann::ordered_json{{"id", id}, {"templateId", templateId}, {"level", level}, {"tokens", tokens}};
}

// A card never stored and one that cannot be read both come back at level 0 with no tokens.
// Nothing is written here; the next Put replaces an unreadable text.
StoredCard CardStore::Get(Database& db, const std::string& userId, const std::string& cardId)
{
    StoredCard card;
    if (auto text = FrameworkStore::Get(db, userId, kMap, cardId)) {
        if (Read(*text, card)) return card;
        platform::engine::Log::Error("#LocalServer# the stored card " + cardId + " is unreadable; it starts again at level 0");
    }
    card = StoredCard{};
    card.id = cardId;
    card.templateId = cardId;
    return card;
}

void CardStore::Put(Database& db, const std::string& userId, const StoredCard& card)
{
    FrameworkStore::Put(db, userId, kMap, card.id, card.ToJson().dump());
}

std::optional<CardWin> CardStore::Win(Database& db, const std::string& userId, const std::string& cardId, std::int32_t won,
                                      const meta::CardStaticModel* record)
{
    // Checked before anything is read or written, since the token costs and the top level come
    // from the record.
    if (!record) {
        platform::engine::Log::Error("#LocalServer# a prize names the card " + cardId + ", which has no record; no card changes");
        return std::nullopt;
    }
    CardWin win;
    win.card = Get(db, userId, cardId);
    const meta::CardLevelling levelled =
        meta::LevelCard(win.card.level, win.card.tokens, won, record->fragmentsToLevelUp, record->maxLevel);
    win.card.level = levelled.level;
    win.card.tokens = levelled.tokens;
    win.taken = levelled.taken;
    win.recycled = levelled.recycled;
    // Stores level and tokens together; the taken and recycled amounts go only to the caller.
    Put(db, userId, win.card);
    return win;
}

nlohmann::ordered_json CardStore::Records(Database& db, const std::string& userId)
{
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& [id, text] : FrameworkStore::List(db, userId, kMap)) {
        StoredCard card;
        if (!Read(text, card)) {
            platform::engine::Log::Error("#LocalServer# a stored card record is not readable; it is left out");
            continue;
        }
        // Writing the parsed card back out, rather than the stored text, fills in the defaults for
        // missing fields.
        out[id] = card.ToJson();
    }
    return out;
}

nlohmann::ordered_json CardStore::Records(Database& db, const std::string& userId, const std::vector<std::string>& cardIds)
{
    // Reads all the user's cards and then picks. Ids without a readable card are left out, a
    // repeated id appears once, and the order follows cardIds.
    nlohmann::ordered_json all = Records(db, userId);
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const std::string& id : cardIds)
        if (auto it = all.find(id); it != all.end()) out[id] = *it;
    return out;
}

} // namespace localserver

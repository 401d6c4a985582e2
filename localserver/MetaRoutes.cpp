/*
 * Runs gacha spins and records the goals and dimension variants a client reports. The two goal
 * handlers build a key and a record and pass them to StoreOnce, which keeps the first record per
 * user and key. A spin goes through Spin, which opens a database transaction, to LaunchSpin, which
 * checks the spin, draws, charges the user, applies the prizes one by one and replies with the
 * prizes, the changed cards and the player.
 */
#include "localserver/MetaRoutes.h"

#include "localserver/CardStore.h"
#include "localserver/FrameworkStore.h"
#include "localserver/LocalServer.h"
#include "localserver/ServerGameData.h"
#include "localserver/UserStore.h"
#include "meta/cards/CardLevelling.h"
#include "platform/engine/Log.h"
#include "server/calls/ErrorCodes.h"

#include <nlohmann/json.hpp>

#include <chrono>

namespace localserver {

namespace {

// Holds both kinds of record: goals under "goal" or "goal|dimension", and dimension setups under
// "dimension|name".
constexpr const char* kGoalsMap = "goals";

using ordered_json = nlohmann::ordered_json;

// The text under `key`; none when it is missing or not a text.
std::optional<std::string> OptionalText(const nlohmann::json& data, const char* key)
{
    auto it = data.find(key);
    if (it == data.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// Keeps the first time a key was stored; a repeat changes nothing.
void StoreOnce(RouteContext& ctx, const std::string& key, ordered_json record)
{
    // The look-up and the write share one transaction, so two requests for the same key cannot
    // both find it free. The time is the server's, not one sent by the client.
    ctx.db.Transaction([&] {
        if (FrameworkStore::Get(ctx.db, ctx.userId, kGoalsMap, key)) return;
        record["time"] = ctx.server.NowSeconds();
        FrameworkStore::Put(ctx.db, ctx.userId, kGoalsMap, key, record.dump());
    });
}

// A goal counts once per dimension: goal "g1" alone is stored as "g1", with dimension "d1" as
// "g1|d1". The variant is not part of the key, so a later report with another variant leaves the
// first record as it was. A repeat is still answered as a success.
RouteReply Reach(RouteContext& ctx)
{
    const auto goal = OptionalText(ctx.data, "goal_id");
    if (!goal || goal->empty()) return RouteReply::Error(kInvalidParameters);
    const auto dimension = OptionalText(ctx.data, "dimension");
    const auto variant = OptionalText(ctx.data, "variant");
    ordered_json record{{"goal_id", *goal}};
    std::string key = *goal;
    if (dimension && !dimension->empty()) {
        key += "|" + *dimension;
        record["dimension"] = *dimension;
        record["variant"] = variant.value_or("");
    }
    StoreOnce(ctx, key, std::move(record));
    return RouteReply{};
}

// The variant must be sent but may be empty, whereas Reach also accepts a missing one. The first
// variant stored for a dimension stays.
RouteReply SetupDimension(RouteContext& ctx)
{
    const auto dimension = OptionalText(ctx.data, "dimension");
    const auto variant = OptionalText(ctx.data, "variant");
    if (!dimension || dimension->empty() || !variant) return RouteReply::Error(kInvalidParameters);
    StoreOnce(ctx, "dimension|" + *dimension, ordered_json{{"dimension", *dimension}, {"variant", *variant}});
    return RouteReply{};
}


using platform::engine::Log;
using server::ErrorCodes;

// The start belongs to the window and the end does not: with start 100 and end 200, second 199 is
// inside and second 200 is outside.
bool InWindow(std::int64_t nowSeconds, const server::gamedata::GachaSpinStaticModel& spin)
{
    const kernel::DateTime now{std::chrono::seconds(nowSeconds)};
    return now >= spin.start_date && now < spin.end_date;
}

// Must run inside the transaction that Spin opens, because it writes the charge, the cards and the
// resources one after another. Every refusal is returned before the first prize is applied.
RouteReply LaunchSpin(RouteContext& ctx, ServerGameData& data, const std::string& spinId)
{
    const auto spin = data.Static()->spins.Get(spinId);
    if (!spin) return RouteReply::Error(ErrorCodes::SpinNotFound);
    if (!spin->active) return RouteReply::Error(ErrorCodes::SpinNotActive);
    // A record read without dates holds the epoch for both: an empty window.
    if (!InWindow(ctx.server.NowSeconds(), *spin)) return RouteReply::Error(ErrorCodes::SpinInvalidDate);
    // A resource the user does not hold counts as 0, so a spin that costs 0 passes here.
    if (UserStore::ResourceAmount(ctx.db, ctx.userId, spin->resource).value_or(0) < spin->amount)
        return RouteReply::Error(ErrorCodes::SpinNotEnoughResources);
    if (spin->gacha.empty()) return RouteReply::Error(ErrorCodes::SpinsConfigurationNotFound);
    // The draw comes before the charge, so an empty one costs nothing. No draw, broken JSON and an
    // empty list all end in the one test below.
    auto drawn = nlohmann::json::parse(data.LaunchFresh(spin->gacha).value_or("[]"), nullptr, false);
    if (!drawn.is_array() || drawn.empty()) {
        Log::Error("#LocalServer# the spin " + spinId + " draws nothing from " + spin->gacha + "; nothing is charged");
        return RouteReply::Error(ErrorCodes::SpinsConfigurationNotFound);
    }
    // A free spin skips the spending. For the others TrySpend has the last word on the balance,
    // whatever the earlier check saw.
    if (spin->amount > 0 && !UserStore::TrySpend(ctx.db, ctx.userId, spin->resource, spin->amount))
        return RouteReply::Error(ErrorCodes::SpinNotEnoughResources);

    ordered_json prizes = ordered_json::array();
    ordered_json cards = ordered_json::object();
    for (const auto& prize : drawn) {
        // value() gives the default for a missing key but throws when the type is wrong; the
        // exception then leaves through the transaction.
        const std::string type = prize.value("type", std::string());
        const std::string what = prize.value("json", std::string());
        int32_t value = prize.value("value", 0);
        int32_t extraValue = 0, extraGems = 0;
        if (type == "ITEMS") {
            if (auto rule = data.Card(what)) {
                // The card is read again for each prize and stored before the next, so two prizes
                // of the same card add up, and `cards` ends with its final state.
                StoredCard card = CardStore::Get(ctx.db, ctx.userId, what);
                const auto levelled = meta::LevelCard(card.level, card.tokens, value, rule->fragmentsToLevelUp, rule->maxLevel);
                card.level = levelled.level;
                card.tokens = levelled.tokens;
                // From here `value` is what the card took, not what was drawn. If LevelCard takes
                // 7 and recycles 3 at 5 gems a fragment, the prize shows value 7, extraValue 3 and
                // extraGems 15.
                value = levelled.taken;
                extraValue = levelled.recycled;
                extraGems = extraValue * data.GemsPerRecycledFragment();
                CardStore::Put(ctx.db, ctx.userId, card);
                cards[card.id] = card.ToJson();
                if (extraGems > 0) UserStore::AddResource(ctx.db, ctx.userId, kGems, extraGems);
            } else {
                Log::Error("#LocalServer# the spin " + spinId + " gave " + what + ", which names no card; no record is made");
            }
        } else if (type == "RESOURCES") {
            UserStore::AddResource(ctx.db, ctx.userId, what, value);
        } else {
            Log::Warning("#LocalServer# a spin prize of kind " + type + " is delivered with no effect");
        }
        // Each drawn prize is listed, even one that names no card or has a kind without effect.
        prizes.push_back(ordered_json{{"type", type},
                                      {"json", what},
                                      {"value", value},
                                      {"highlight", prize.value("highlight", false)},
                                      {"items_created", ordered_json::array()},
                                      {"characters_created", ordered_json::array()},
                                      {"extraValue", extraValue},
                                      {"extraGems", extraGems}});
    }
    RouteReply reply;
    reply.fields["prizes"] = std::move(prizes);
    reply.fields["dynamicData"] = ordered_json{{"cards", std::move(cards)}};
    // Read after the charge and the prizes, so the player shows the final balances.
    reply.fields["player"] = UserStore::PlayerJson(ctx.db, ctx.userId);
    return reply;
}

RouteReply Spin(RouteContext& ctx, ServerGameData& data)
{
    const auto spinId = IdParameter(ctx.data, "spin");
    if (!spinId) return RouteReply::Error(kInvalidParameters);
    // The checks, the charge and the records are one step: a refusal or a failure changes nothing.
    return ctx.db.Transaction([&] { return LaunchSpin(ctx, data, *spinId); });
}

} // namespace

// The spin handler dereferences `data`, so it must not be null; the goal handlers do without it.
void RegisterMetaRoutes(LocalServer& server, std::shared_ptr<ServerGameData> data)
{
    server.AddRoute({"Spin/Launch", true, {}, [data](RouteContext& ctx) { return Spin(ctx, *data); }});
    server.AddRoute({"Goal/Reach", true, {}, [](RouteContext& ctx) { return Reach(ctx); }});
    server.AddRoute({"Goal/SetupDimension", true, {}, [](RouteContext& ctx) { return SetupDimension(ctx); }});
}

} // namespace localserver

#include "localserver/MetaRoutes.h"

#include "localserver/FrameworkStore.h"
#include "localserver/LocalServer.h"

#include <nlohmann/json.hpp>

namespace localserver {

namespace {

constexpr int kInvalidParameters = 11;
constexpr const char* kGoalsMap = "goals";

using ordered_json = nlohmann::ordered_json;

// The text under `key`; none when it is missing or not a text.
std::optional<std::string> Text(const nlohmann::json& data, const char* key)
{
    auto it = data.find(key);
    if (it == data.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// Keeps the first time a key was stored; a repeat changes nothing.
void StoreOnce(RouteContext& ctx, const std::string& key, ordered_json record)
{
    ctx.db.Transaction([&] {
        if (FrameworkStore::Get(ctx.db, ctx.userId, kGoalsMap, key)) return;
        record["time"] = ctx.server.NowSeconds();
        FrameworkStore::Put(ctx.db, ctx.userId, kGoalsMap, key, record.dump());
    });
}

RouteReply Reach(RouteContext& ctx)
{
    const auto goal = Text(ctx.data, "goal_id");
    if (!goal || goal->empty()) return RouteReply::Error(kInvalidParameters);
    const auto dimension = Text(ctx.data, "dimension");
    const auto variant = Text(ctx.data, "variant");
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

RouteReply SetupDimension(RouteContext& ctx)
{
    const auto dimension = Text(ctx.data, "dimension");
    const auto variant = Text(ctx.data, "variant");
    if (!dimension || dimension->empty() || !variant) return RouteReply::Error(kInvalidParameters);
    StoreOnce(ctx, "dimension|" + *dimension, ordered_json{{"dimension", *dimension}, {"variant", *variant}});
    return RouteReply{};
}

} // namespace

void RegisterMetaRoutes(LocalServer& server)
{
    server.AddRoute({"Goal/Reach", true, {}, [](RouteContext& ctx) { return Reach(ctx); }});
    server.AddRoute({"Goal/SetupDimension", true, {}, [](RouteContext& ctx) { return SetupDimension(ctx); }});
}

} // namespace localserver

/*
 * Offers timed sales: the settings list is read and checked once, when the routes are registered,
 * and each refresh then gives those sales to the calling user and answers with the ones still
 * running. What is offered comes from the settings, when it ends for a user comes from the
 * user_sales table, and the two are joined by sale id. Both routes share one read-only list and
 * differ only in the name of one reply field. The table must exist before a refresh runs.
 */
#include "localserver/SalesRoutes.h"

#include "localserver/LocalServer.h"
#include "localserver/UserStore.h"
#include "platform/engine/Log.h"

#include <nlohmann/json.hpp>

#include <climits>
#include <fstream>
#include <optional>
#include <memory>
#include <vector>

namespace localserver {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;
using platform::engine::Log;

struct ConfiguredSale {
    std::string id;
    ordered_json record;          // the incremental-sale record as the client reads it, without its end
    // 0, which is also the value when the setting is absent, gives a sale without an end.
    std::int64_t durationSeconds = 0;
};

// The test is on the JSON number's type as well as its range, so 5.0 is refused.
bool IsInt32(const ordered_json& v) { return v.is_number_integer() && v.get<long long>() >= INT32_MIN && v.get<long long>() <= INT32_MAX; }

// A sale entry is the record's own keys, with their types, plus "durationSeconds".
std::optional<ConfiguredSale> ReadSale(const ordered_json& entry, std::string& why)
{
    // Stores the reason for the caller's log line and returns an empty optional; `why` stays
    // untouched on success.
    auto fail = [&why](std::string reason) {
        why = std::move(reason);
        return std::optional<ConfiguredSale>();
    };
    if (!entry.is_object()) return fail("not an object");
    ConfiguredSale sale;
    auto id = entry.find("id");
    // The id is required because it is part of the table's unique key and names the sale in the
    // reply.
    if (id == entry.end() || !id->is_string() || id->get<std::string>().empty() || id->get<std::string>().size() > 64)
        return fail("no id of 1-64 characters");
    sale.id = id->get<std::string>();
    // Absent keys pass; only a present key of the wrong type rejects the entry.
    for (const char* key : {"prize", "type", "resource"})
        if (auto v = entry.find(key); v != entry.end() && !v->is_string()) return fail(std::string(key) + " is not text");
    for (const char* key : {"amount", "limit", "base_price", "by_purchase_multiplier", "times_purchased"})
        if (auto v = entry.find(key); v != entry.end() && !IsInt32(*v))
            return fail(std::string(key) + " is not a whole number");
    if (auto d = entry.find("durationSeconds"); d != entry.end()) {
        if (!d->is_number_integer() || d->get<long long>() < 0 || d->get<long long>() > INT32_MAX)
            return fail("durationSeconds is not a whole number of 0 or more");
        sale.durationSeconds = d->get<long long>();
    }
    sale.record = entry;
    // The duration now lives in its own field, and Refresh sets end_time from the user's row.
    sale.record.erase("durationSeconds");
    sale.record.erase("end_time");
    return sale;
}

// The pointer is never null: a missing file or list gives an empty vector, and a bad entry is
// skipped without losing the others.
std::shared_ptr<const std::vector<ConfiguredSale>> LoadSales(const std::string& contentRoot)
{
    auto sales = std::make_shared<std::vector<ConfiguredSale>>();
    if (contentRoot.empty()) return sales;
    std::ifstream in(contentRoot + "/config/LocalServerSettings.json");
    if (!in) return sales;
    const auto settings = ordered_json::parse(in, nullptr, false);
    if (!settings.is_object()) return sales;   // reported with the connection settings
    auto list = settings.find("sales");
    if (list == settings.end()) return sales;
    if (!list->is_array()) {
        Log::Error("#LocalServer# \"sales\" of LocalServerSettings.json is not a list; no sales are offered");
        return sales;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        std::string why;
        auto sale = ReadSale((*list)[i], why);
        bool duplicate = false;
        // The first sale with an id wins; `sale` is tested first because a rejected entry leaves
        // it empty.
        for (const auto& s : *sales) duplicate = duplicate || (sale && s.id == sale->id);
        if (duplicate) why = "its id is used by an earlier sale";
        if (!sale || duplicate) {
            Log::Error("#LocalServer# skipped sale entry " + std::to_string(i) + " of LocalServerSettings.json: " + why);
            continue;
        }
        sales->push_back(std::move(*sale));
    }
    return sales;
}

RouteReply Refresh(RouteContext& ctx, const std::vector<ConfiguredSale>& sales, const char* noSalesKey)
{
    const std::int64_t now = ctx.server.NowSeconds();
    for (const ConfiguredSale& sale : sales) {
        // The end is fixed when the user first gets the sale: 3600 seconds at now = 1000 gives
        // 4600. Later refreshes compute another end, but the conflict clause drops it, so a
        // changed duration does not move a stored one.
        const std::int64_t end = sale.durationSeconds > 0 ? now + sale.durationSeconds : 0;
        ctx.db.Prepare("INSERT INTO user_sales (user_id, sale_id, end_time) VALUES (?1, ?2, ?3) "
                       "ON CONFLICT(user_id, sale_id) DO NOTHING")
            .Bind(1, ctx.userId)
            .Bind(2, sale.id)
            .Bind(3, end)
            .Run();
    }
    // Runs before the SELECT so that a sale ending at this very second is left out: an end of 4600
    // is over when now is 4600.
    ctx.db.Prepare("UPDATE user_sales SET ended = 1 WHERE user_id = ?1 AND ended = 0 AND end_time <> 0 AND end_time <= ?2")
        .Bind(1, ctx.userId)
        .Bind(2, now)
        .Run();

    ordered_json delivered = ordered_json::object();
    // seq grows with each insertion, so sales are delivered in the order in which the user got
    // them.
    auto rows = ctx.db.Prepare("SELECT sale_id, end_time FROM user_sales WHERE user_id = ?1 AND ended = 0 ORDER BY seq");
    rows.Bind(1, ctx.userId);
    while (rows.Step()) {
        const std::string id = rows.Text(0);
        // A sale dropped from the settings is no longer offered.
        for (const ConfiguredSale& sale : sales) {
            if (sale.id != id) continue;
            // Copied because the configured list is shared between requests, while end_time
            // belongs to this user.
            ordered_json record = sale.record;
            record["end_time"] = rows.Int(1);
            delivered[id] = std::move(record);
        }
    }
    RouteReply reply;
    reply.fields["player"] = UserStore::PlayerJson(ctx.db, ctx.userId);
    reply.fields["dynamicData"] = ordered_json{{"incrementalSales", delivered}};
    reply.fields[noSalesKey] = delivered.empty();
    return reply;
}

} // namespace

void MigrateSalesTables(Database& db)
{
    db.Exec("CREATE TABLE user_sales (seq INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL, "
            "sale_id TEXT NOT NULL, end_time INTEGER NOT NULL, ended INTEGER NOT NULL DEFAULT 0, "
            "UNIQUE (user_id, sale_id))");
}

void RegisterSalesRoutes(LocalServer& server)
{
    // The route lambdas hold the shared pointer by value, which keeps the list alive; an edited
    // settings file counts only when registration runs again.
    auto sales = LoadSales(server.Options().contentRoot);
    server.AddRoute({"Sales/Refresh", true, {}, [sales](RouteContext& ctx) { return Refresh(ctx, *sales, "noSales"); }});
    server.AddRoute({"IncrementalSales/Refresh", true, {},
                     [sales](RouteContext& ctx) { return Refresh(ctx, *sales, "noIncrementalSales"); }});
}

} // namespace localserver

/*
 * Stores combat-log entries per user and sends the newest ones to the client. CombatLogStore::Add
 * writes an entry as JSON text, and Refresh reads the latest rows back, keyed by entry id, along
 * with the player object. MigrateCombatLogTables must run before either.
 */
#include "localserver/CombatLogRoutes.h"

#include "localserver/LocalServer.h"
#include "localserver/UserStore.h"
#include "platform/engine/Log.h"

namespace localserver {

namespace {

using nlohmann::ordered_json;

constexpr int kEntriesDelivered = 50;

RouteReply Refresh(RouteContext& ctx)
{
    // The route's user check refuses another user's id; a missing one is refused here.
    auto user = ctx.data.find("id_user");
    if (user == ctx.data.end() || !user->is_string()) return RouteReply::Error(kInvalidParameters);
    ordered_json entries = ordered_json::object();
    // Newest first, and ordered_json keeps that order; seq decides between entries with the same
    // time.
    auto rows = ctx.db.Prepare("SELECT entry_id, record FROM combat_log WHERE user_id = ?1 "
                               "ORDER BY time DESC, seq DESC LIMIT ?2");
    rows.Bind(1, ctx.userId).Bind(2, static_cast<std::int64_t>(kEntriesDelivered));
    while (rows.Step()) {
        auto record = ordered_json::parse(rows.Text(1), nullptr, false);
        if (!record.is_object()) {
            platform::engine::Log::Error("#LocalServer# a stored combat-log entry is not JSON; it is left out");
            continue;
        }
        // Overwrites any id inside the stored text, so the record agrees with its key.
        record["id"] = rows.Text(0);
        entries[rows.Text(0)] = std::move(record);
    }
    RouteReply reply;
    reply.fields["player"] = UserStore::PlayerJson(ctx.db, ctx.userId);
    reply.fields["gameData"] = ordered_json{{"combatLog", std::move(entries)}};
    return reply;
}

} // namespace

void MigrateCombatLogTables(Database& db)
{
    db.Exec("CREATE TABLE combat_log (seq INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL, "
            "entry_id TEXT NOT NULL, time INTEGER NOT NULL, record TEXT NOT NULL, UNIQUE (user_id, entry_id))");
}

// Adding the same id again replaces the entry's time and record but keeps its seq. A missing or
// non-integer time is stored as 0, which sorts behind every positive time. The lock is held until
// the function returns.
void CombatLogStore::Add(Database& db, const std::string& userId, const ordered_json& entry)
{
    const std::string id = entry.value("id", std::string());
    const auto time = entry.contains("time") && entry["time"].is_number_integer() ? entry["time"].get<std::int64_t>() : 0;
    auto lock = db.Lock();
    db.Prepare("INSERT INTO combat_log (user_id, entry_id, time, record) VALUES (?1, ?2, ?3, ?4) "
               "ON CONFLICT(user_id, entry_id) DO UPDATE SET time = excluded.time, record = excluded.record")
        .Bind(1, userId)
        .Bind(2, id)
        .Bind(3, time)
        .Bind(4, entry.dump())
        .Run();
}

void RegisterCombatLogRoutes(LocalServer& server)
{
    server.AddRoute({"CombatLog/RefreshData", true, "id_user", Refresh});
}

} // namespace localserver

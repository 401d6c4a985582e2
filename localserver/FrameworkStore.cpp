/*
 * Keeps per-user records as JSON text in one table, keyed by user, map and id, and one building
 * time per user in another. Put, Get, Remove and List treat the text as opaque; DynamicMaps is
 * where it gets parsed, as it joins the lists of all known maps into one object. The tables must
 * have been created by the migration before anything else here runs.
 */
#include "localserver/FrameworkStore.h"

#include "platform/engine/Log.h"

namespace localserver {

// Has no IF NOT EXISTS, so a second run on the same database throws; it relies on Migrate running
// it once.
void MigrateFrameworkTables(Database& db)
{
    // The UNIQUE triple is what the conflict clause in Put matches. AUTOINCREMENT never reuses a
    // seq, so a record removed and stored again moves to the end.
    db.Exec("CREATE TABLE user_records (seq INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL, "
            "map TEXT NOT NULL, record_id TEXT NOT NULL, record TEXT NOT NULL, UNIQUE (user_id, map, record_id))");
    db.Exec("CREATE TABLE user_building_time (user_id TEXT PRIMARY KEY, last_time INTEGER NOT NULL)");
}

const std::vector<std::string>& FrameworkStore::Maps()
{
    static const std::vector<std::string> maps = {"players", "characters", "items", "buildings", "inventories",
                                                  "playerChests", "freeChests"};
    return maps;
}

void FrameworkStore::Put(Database& db, const std::string& userId, const std::string& map, const std::string& id,
                         const std::string& record)
{
    auto lock = db.Lock();
    // A conflict updates the text alone and leaves seq as it was: after storing a, b and then a
    // again, List still gives a, b.
    db.Prepare("INSERT INTO user_records (user_id, map, record_id, record) VALUES (?1, ?2, ?3, ?4) "
               "ON CONFLICT(user_id, map, record_id) DO UPDATE SET record = excluded.record")
        .Bind(1, userId)
        .Bind(2, map)
        .Bind(3, id)
        .Bind(4, record)
        .Run();
}

std::optional<std::string> FrameworkStore::Get(Database& db, const std::string& userId, const std::string& map,
                                               const std::string& id)
{
    // The lock is declared before the statement, so the statement is finalized first, while the
    // connection is still held.
    auto lock = db.Lock();
    auto stmt = db.Prepare("SELECT record FROM user_records WHERE user_id = ?1 AND map = ?2 AND record_id = ?3");
    stmt.Bind(1, userId).Bind(2, map).Bind(3, id);
    if (!stmt.Step()) return std::nullopt;
    return stmt.Text(0);
}

void FrameworkStore::Remove(Database& db, const std::string& userId, const std::string& map, const std::string& id)
{
    auto lock = db.Lock();
    db.Prepare("DELETE FROM user_records WHERE user_id = ?1 AND map = ?2 AND record_id = ?3")
        .Bind(1, userId)
        .Bind(2, map)
        .Bind(3, id)
        .Run();
}

std::vector<std::pair<std::string, std::string>> FrameworkStore::List(Database& db, const std::string& userId,
                                                                      const std::string& map)
{
    auto lock = db.Lock();
    auto stmt = db.Prepare("SELECT record_id, record FROM user_records WHERE user_id = ?1 AND map = ?2 ORDER BY seq");
    stmt.Bind(1, userId).Bind(2, map);
    std::vector<std::pair<std::string, std::string>> rows;
    while (stmt.Step()) rows.emplace_back(stmt.Text(0), stmt.Text(1));
    return rows;
}

nlohmann::ordered_json FrameworkStore::DynamicMaps(Database& db, const std::string& userId)
{
    // The ordered JSON type keeps keys as inserted, so the order of Maps() and of List reaches the
    // output.
    nlohmann::ordered_json maps = nlohmann::ordered_json::object();
    for (const auto& map : Maps()) {
        nlohmann::ordered_json records = nlohmann::ordered_json::object();
        for (const auto& [id, text] : List(db, userId, map)) {
            // With exceptions turned off, bad text yields a discarded value, so one broken record
            // does not fail the whole reply.
            auto record = nlohmann::ordered_json::parse(text, nullptr, false);
            if (record.is_discarded()) {
                platform::engine::Log::Error("#LocalServer# a stored " + map + " record is not JSON; it is left out");
                continue;
            }
            records[id] = std::move(record);
        }
        // A map without usable records has no key at all, rather than an empty object.
        if (!records.empty()) maps[map] = std::move(records);
    }
    return maps;
}

// No value means that no time was stored for the user, which differs from a stored 0.
std::optional<std::int64_t> FrameworkStore::LastBuildingTime(Database& db, const std::string& userId)
{
    auto lock = db.Lock();
    auto stmt = db.Prepare("SELECT last_time FROM user_building_time WHERE user_id = ?1");
    stmt.Bind(1, userId);
    if (!stmt.Step()) return std::nullopt;
    return stmt.Int(0);
}

// Replaces the stored time without comparing, so an earlier time overwrites a later one; any
// ordering rule is the caller's.
void FrameworkStore::SetLastBuildingTime(Database& db, const std::string& userId, std::int64_t time)
{
    auto lock = db.Lock();
    db.Prepare("INSERT INTO user_building_time (user_id, last_time) VALUES (?1, ?2) "
               "ON CONFLICT(user_id) DO UPDATE SET last_time = excluded.last_time")
        .Bind(1, userId)
        .Bind(2, time)
        .Run();
}

} // namespace localserver

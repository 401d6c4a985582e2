/*
 * Keeps one text copy per user and data name in the database and gives it back in two ways:
 * through the load route for the session's user, and through a storage resolver for a path that
 * names the user and the copy. Both reads end in StoredSaveBody, so they see the same row. Saving
 * also overwrites the user's single save time, which SaveDataSaveTime returns. The tables must
 * exist before any of this runs.
 */
#include "localserver/SaveRoutes.h"

#include "kernel/save/SaveRemoteServiceCore.h"
#include "localserver/LocalServer.h"
#include "platform/engine/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <limits>

namespace localserver {

namespace {

// A missing file, broken JSON, or an _entryPoint that is absent, empty or not text all lead to the
// fallback at the end.
std::string EntryPointOf(const LocalServer& server)
{
    std::ifstream in(server.Options().contentRoot + "/config/CoreServerSettings.json");
    if (in) {
        auto json = nlohmann::json::parse(in, nullptr, false);
        if (json.is_object())
            if (auto it = json.find("_entryPoint"); it != json.end() && it->is_string() && !it->get<std::string>().empty())
                return it->get<std::string>();
    }
    return "index";
}

// Points into `data` without copying, so the result is valid only while `data` is unchanged; null
// means absent or not text.
const std::string* TextParam(const nlohmann::json& data, const char* key)
{
    auto it = data.find(key);
    return it != data.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
}

// Decimal seconds of a 32-bit integer, or -1 when the text is not that.
std::int64_t DecimalSeconds(const std::string* text)
{
    // Ten digits are enough for the largest 32-bit value and cannot overflow the 64-bit sum.
    // 2147483647 is accepted, 2147483648 gives -1, and a sign or space fails the digit test.
    if (!text || text->empty() || text->size() > 10) return -1;
    std::int64_t value = 0;
    for (char c : *text) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value > std::numeric_limits<std::int32_t>::max() ? -1 : value;
}

} // namespace

void MigrateSaveTables(Database& db)
{
    // The two-column primary key is what the save route's ON CONFLICT clause needs to replace a
    // copy in place.
    db.Exec("CREATE TABLE save_copies (user_id TEXT NOT NULL, data_name TEXT NOT NULL, body TEXT NOT NULL, "
            "data_time INTEGER NOT NULL, PRIMARY KEY (user_id, data_name))");
    db.Exec("CREATE TABLE save_times (user_id TEXT PRIMARY KEY, data_save_time INTEGER NOT NULL)");
}

std::int64_t SaveDataSaveTime(Database& db, const std::string& userId)
{
    // Held until the row has been read, not just while the statement is prepared.
    auto lock = db.Lock();
    auto stmt = db.Prepare("SELECT data_save_time FROM save_times WHERE user_id = ?1");
    stmt.Bind(1, userId);
    return stmt.Step() ? stmt.Int(0) : 0;
}

std::optional<std::string> StoredSaveBody(Database& db, const std::string& userId, const std::string& dataName)
{
    auto lock = db.Lock();
    auto stmt = db.Prepare("SELECT body FROM save_copies WHERE user_id = ?1 AND data_name = ?2");
    stmt.Bind(1, userId).Bind(2, dataName);
    // No row gives nullopt, while a copy saved with an empty body gives an empty string, so
    // callers can tell the two apart.
    if (!stmt.Step()) return std::nullopt;
    return stmt.Text(0);
}

std::optional<std::string> ResolveSaveCopy(Database& db, const std::string& entryPoint, bool developmentBuild,
                                           const std::vector<std::string>& segments)
{
    // <entry point>/<user_data|test_user_data>/<1>/<2>/<3>/<4 leading id characters>/<user id>/<data name>
    if (segments.size() != 8 || segments[0] != entryPoint) return std::nullopt;
    // Exactly one folder name is accepted per build kind, so a development build does not answer
    // "user_data" paths, nor the other kind "test_user_data".
    if (segments[1] != (developmentBuild ? "test_user_data" : "user_data")) return std::nullopt;
    const std::string& userId = segments[6];
    // The length is tested first so that four characters after the entry point exist for substr.
    if (userId.size() < entryPoint.size() + 4 || userId.compare(0, entryPoint.size(), entryPoint) != 0) return std::nullopt;
    const std::string digits = userId.substr(entryPoint.size(), 4);
    // The folders are growing prefixes: for entry point "index" and user "index12345", segments 2
    // to 5 must be "1", "12", "123" and "1234".
    for (std::size_t n = 1; n <= 4; ++n)
        if (segments[1 + n] != digits.substr(0, n)) return std::nullopt;
    return StoredSaveBody(db, userId, segments[7]);
}

void RegisterSaveRoutes(LocalServer& server)
{
    // The static storage serves each save copy at the address the client builds, from the copies'
    // table itself: the path is only compared, never used to reach a file.
    server.AddStorageResolver([&server, entryPoint = EntryPointOf(server)](const std::vector<std::string>& segments) {
        // The entry point was read once at registration, so a changed setting counts only after
        // registering again. The server is captured by reference and must outlive this resolver.
        return ResolveSaveCopy(server.Db(), entryPoint, FIRE_DEVELOPMENT_BUILD, segments);
    });

    // Both act for the session's user only; no user named in the parameters is read.
    server.AddRoute({"Save/SaveData", true, {}, [](RouteContext& ctx) {
                         const std::string* name = TextParam(ctx.data, "data_name");
                         const std::string* body = TextParam(ctx.data, "body");
                         const std::string* time = TextParam(ctx.data, "data_time");
                         // A missing time is null here and becomes -1, so the one test below
                         // covers absent and malformed times.
                         const std::int64_t seconds = DecimalSeconds(time);
                         // Everything is checked before the first write, so a refused request
                         // changes neither table. An empty body is accepted, an empty name is not.
                         if (!name || name->empty() || !body || seconds < 0) return RouteReply::Error(11);

                         ctx.db.Prepare("INSERT INTO save_copies (user_id, data_name, body, data_time) "
                                        "VALUES (?1, ?2, ?3, ?4) ON CONFLICT(user_id, data_name) DO UPDATE SET "
                                        "body = excluded.body, data_time = excluded.data_time")
                             .Bind(1, ctx.userId)
                             .Bind(2, *name)
                             .Bind(3, *body)
                             .Bind(4, seconds)
                             .Run();
                         // One row per user, whatever the data name: the last request wins even
                         // with a lower time, so saving one copy at 200 and then another at 150
                         // leaves 150.
                         ctx.db.Prepare("INSERT INTO save_times (user_id, data_save_time) VALUES (?1, ?2) "
                                        "ON CONFLICT(user_id) DO UPDATE SET data_save_time = excluded.data_save_time")
                             .Bind(1, ctx.userId)
                             .Bind(2, seconds)
                             .Run();
                         return RouteReply{};
                     }});

    server.AddRoute({"Save/LoadData", true, {}, [](RouteContext& ctx) {
                         const std::string* name = TextParam(ctx.data, "data_name");
                         if (!name || name->empty()) return RouteReply::Error(11);
                         auto body = StoredSaveBody(ctx.db, ctx.userId, *name);
                         // A name that was never saved gets the same error code as a missing or
                         // empty name.
                         if (!body) return RouteReply::Error(11);
                         RouteReply reply;
                         reply.fields["body"] = *body;
                         return reply;
                     }});
}

} // namespace localserver

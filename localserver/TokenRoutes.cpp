#include "localserver/TokenRoutes.h"

#include "localserver/Database.h"
#include "localserver/LocalServer.h"

#include <chrono>
#include <string>

namespace localserver {

void MigrateTokenTables(Database& db)
{
    db.Exec("CREATE TABLE push_tokens (user_id TEXT PRIMARY KEY, token TEXT NOT NULL, language TEXT NOT NULL, "
            "updated INTEGER NOT NULL)");
}

void RegisterTokenRoutes(LocalServer& server)
{
    // A user id in the data that is not the session's is refused before the handler runs.
    server.AddRoute({"User/UpdateToken", true, "id_user", [](RouteContext& ctx) {
                         const auto token = ctx.data.find("token");
                         if (token == ctx.data.end() || !token->is_string() || token->get<std::string>().empty())
                             return RouteReply::Error(11);
                         std::string language;
                         if (auto it = ctx.data.find("language"); it != ctx.data.end() && it->is_string())
                             language = it->get<std::string>();
                         const std::int64_t now = ctx.server.NowSeconds();
                         ctx.db
                             .Prepare("INSERT INTO push_tokens (user_id, token, language, updated) VALUES (?, ?, ?, ?) "
                                      "ON CONFLICT(user_id) DO UPDATE SET token = excluded.token, "
                                      "language = excluded.language, updated = excluded.updated")
                             .Bind(1, ctx.userId)
                             .Bind(2, token->get<std::string>())
                             .Bind(3, language)
                             .Bind(4, static_cast<std::int64_t>(now))
                             .Run();
                         return RouteReply{};
                     }});
}

} // namespace localserver

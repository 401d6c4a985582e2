#pragma once

namespace localserver {

class Database;
class LocalServer;

// "User/UpdateToken": keeps the device's push token for the session's own user.
void RegisterTokenRoutes(LocalServer& server);
void MigrateTokenTables(Database& db);

} // namespace localserver

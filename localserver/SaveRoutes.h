#pragma once

#include "localserver/Database.h"

#include <cstdint>
#include <optional>
#include <string>

namespace localserver {

class LocalServer;

// "/Save/SaveData" and "/Save/LoadData": one save copy per (session user, data name), and the copy
// also served from the static storage at the address the client builds for it.
void RegisterSaveRoutes(LocalServer& server);

// The schema step that holds the copies and each user's last save time.
void MigrateSaveTables(Database& db);

// The user's "data_save_time": the "data_time" of the last copy received, 0 with none. For the
// login and registration replies.
std::int64_t SaveDataSaveTime(Database& db, const std::string& userId);

// The stored body of a copy, if any.
std::optional<std::string> StoredSaveBody(Database& db, const std::string& userId, const std::string& dataName);

} // namespace localserver

#pragma once

#include "localserver/Database.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace localserver {

class LocalServer;

// "/Save/SaveData" and "/Save/LoadData": one save copy per (session user, data name), and the copy
// also served from the static storage at the address the client builds for it (a storage resolver).
void RegisterSaveRoutes(LocalServer& server);

// The schema step that holds the copies and each user's last save time.
void MigrateSaveTables(Database& db);

// The user's "data_save_time": the "data_time" of the last copy received, 0 with none. For the
// login and registration replies.
std::int64_t SaveDataSaveTime(Database& db, const std::string& userId);

// The stored body of a copy, if any.
std::optional<std::string> StoredSaveBody(Database& db, const std::string& userId, const std::string& dataName);

// The copy a storage path names, when the path has this build's form for the entry point (see
// kernel::SaveRemoteServiceCore::GetLoadUrl): none for any other form, user or data name.
std::optional<std::string> ResolveSaveCopy(Database& db, const std::string& entryPoint, bool developmentBuild,
                                           const std::vector<std::string>& segments);

} // namespace localserver

#pragma once

#include "localserver/Database.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace localserver {

class LocalServer;

void MigrateCombatLogTables(Database& db);

// The users' battles. Entries are written in-process only (by the battle module, or a test); no route
// writes them.
class CombatLogStore {
public:
    // Stores an entry record under its "id" for the user; an entry of that id is replaced.
    static void Add(Database& db, const std::string& userId, const nlohmann::ordered_json& entry);
};

// "CombatLog/RefreshData": the session user's 50 newest entries.
void RegisterCombatLogRoutes(LocalServer& server);

} // namespace localserver

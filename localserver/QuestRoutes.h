#pragma once

#include "localserver/Database.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace localserver {

class LocalServer;
class ServerGameData;

// The users' quest groups, quests and statistics.
void MigrateQuestTables(Database& db);

// The framework statistics the server holds for each user. Written in-process only (by another module or a
// test); no route writes them.
class StatisticsStore {
public:
    static void Set(Database& db, const std::string& userId, const std::string& id, std::int64_t intValue,
                    const std::string& stringValue = "");
    static std::optional<std::int64_t> Get(Database& db, const std::string& userId, const std::string& id);
    // {id: {"id", "int_value", "string_value"}}.
    static nlohmann::ordered_json Records(Database& db, const std::string& userId);
};

class QuestStore {
public:
    // Gives the user every bundle group whose window holds `now` (both ends included) and that he lacks, with
    // all its quests, then flags the server quests whose goals the server's measures meet.
    static void Assign(Database& db, ServerGameData& data, const std::string& userId, std::int64_t now);
    // "questGroups" and "quests" (claimed quests are not delivered) and "statistics", added to `dynamicData`.
    static void AddRecords(Database& db, const std::string& userId, nlohmann::ordered_json& dynamicData);
    // The stored record of one quest (claimed ones included) and of one group, none when the user has none.
    static std::optional<nlohmann::ordered_json> Quest(Database& db, const std::string& userId, const std::string& questId);
    static std::optional<nlohmann::ordered_json> Group(Database& db, const std::string& userId, const std::string& groupId);
};

// "Quests/Refresh", "Quests/Claim".
void RegisterQuestRoutes(LocalServer& server, std::shared_ptr<ServerGameData> data);

} // namespace localserver

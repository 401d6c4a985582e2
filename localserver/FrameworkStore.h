#pragma once

#include "localserver/Database.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace localserver {

// Creates the tables of the framework's per-user records: one row per record of a dynamic-model map, kept
// in insertion order, and the last building time each user was accepted at.
void MigrateFrameworkTables(Database& db);

// The users' buildings, items, inventories, characters, players and chests, as the record texts the client
// reads in "dynamicData". Every function takes the connection lock itself; values are always bound.
class FrameworkStore {
public:
    // The maps registration and login deliver, in this order.
    static const std::vector<std::string>& Maps();

    // Stores the record under (user, map, id); a record already there keeps its position.
    static void Put(Database& db, const std::string& userId, const std::string& map, const std::string& id,
                    const std::string& record);
    static std::optional<std::string> Get(Database& db, const std::string& userId, const std::string& map,
                                          const std::string& id);
    static void Remove(Database& db, const std::string& userId, const std::string& map, const std::string& id);
    // (id, record) in insertion order.
    static std::vector<std::pair<std::string, std::string>> List(Database& db, const std::string& userId,
                                                                 const std::string& map);
    // {map: {id: record}} for every map of Maps() that holds records; a record that is not JSON is logged and
    // left out.
    static nlohmann::ordered_json DynamicMaps(Database& db, const std::string& userId);

    static std::optional<std::int64_t> LastBuildingTime(Database& db, const std::string& userId);
    static void SetLastBuildingTime(Database& db, const std::string& userId, std::int64_t time);
};

} // namespace localserver

#pragma once

#include "localserver/Database.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace localserver {

class LocalServer;
class ServerGameData;

// Clans, their members and visuals, and the user's clan id with the dates of the last leave and expulsion.
void MigrateClanTables(Database& db);

struct ClanSettings {
    int findResults = 20;
    int suggestions = 10;
};
// "clans" of <content root>/config/LocalServerSettings.json; absent or invalid values keep the defaults.
ClanSettings ReadClanSettings(const std::string& contentRoot);

// The clan fields of the "player" object: clanId ("none" without a clan), clanName, clanVisuals,
// clanLeaveDate, clanExpelDate. The caller holds the connection lock.
void AddClanFields(Database& db, const std::string& userId, nlohmann::ordered_json& player);

// "Clan/CreateClan", "Clan/JoinClan", "Clan/LeaveClan", "Clan/KickPlayer", "Clan/GetClanInfo", "Clan/FindClan",
// "Clan/FindSuggestions", "Clan/UpdateClanVisuals".
void RegisterClanRoutes(LocalServer& server, std::shared_ptr<ServerGameData> data);

} // namespace localserver

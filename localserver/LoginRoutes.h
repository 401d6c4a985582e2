#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace localserver {

class LocalServer;
class ServerGameData;

// The game-data bundle as the server publishes it: the exact bytes of content/gamedata/gamedata.json,
// their MD5 as the crc, and the parsed "gameData" object for the refresh route.
struct PublishedBundle {
    static constexpr const char* kName = "gamedata.json";
    bool loaded = false;
    std::string name = kName;
    std::string bytes;
    std::string crc;
    nlohmann::ordered_json gameData = nlohmann::ordered_json::object();
    float requiredVersion = 0.0f;
    // Resource id -> the amount a new user starts with (only amounts above 0).
    std::vector<std::pair<std::string, long long>> initialResources;
};

// Reads the bundle from `contentRoot`; not loaded (logged) when the file is missing or unreadable.
PublishedBundle LoadPublishedBundle(const std::string& contentRoot);

// The geolocation reply the server answers at "json.gp" in its static storage: the 18 "geoplugin_"
// keys for `country`.
std::string GeoIpReply(const std::string& country);

// The country the geolocation reply names: "country" of content/config/LocalServerSettings.json,
// else FIRE_GEOIP_COUNTRY, else "US".
std::string ConfiguredCountry(const std::string& contentRoot);

// "User/Register", "User/Login", "GameData/Refresh", and, at every start, the bundle and "json.gp"
// published in the static storage (the storage serves only published items by exact name). With the game
// data, a login also hands out the quest groups due and delivers the quests, statistics and main character.
void RegisterLoginRoutes(LocalServer& server, std::shared_ptr<ServerGameData> data = nullptr);

} // namespace localserver

#pragma once

#include "localserver/Database.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace localserver {

// Creates the user tables: users, their resources (one row per resource, so a spend is one
// conditional statement), platform links and progress.
void MigrateUserTables(Database& db);

// The premium currency's resource name.
inline constexpr const char* kGems = "gems";

// One platform account linked to a user.
struct SocialLink {
    std::string network;     // "GooglePlay", ...
    std::string socialId;
    std::string realName;
    std::string email;
    std::string extra;
};

// The server's record of its players. Every function takes the connection lock itself, so it can be
// called inside a route's transaction or on its own. Values are always bound, never spliced.
class UserStore {
public:
    // A new user whose id is the entry-point text followed by 24 random hex digits. Ids are never
    // sequential: the id is what a login presents.
    static std::string CreateUser(Database& db, const std::string& entryPoint, const std::string& device,
                                  std::int64_t firstSession);
    static bool Exists(Database& db, const std::string& userId);

    // The "player" object the client reads: id_user, nick, device, resources, elo,
    // social_network_data, first_session, data_save_time and the clan fields (clanId, clanName, clanVisuals,
    // clanLeaveDate, clanExpelDate). An unknown id gives an empty object.
    static nlohmann::ordered_json PlayerJson(Database& db, const std::string& userId);

    static std::optional<long long> ResourceAmount(Database& db, const std::string& userId,
                                                   const std::string& resource);
    static void SetResource(Database& db, const std::string& userId, const std::string& resource, long long amount);
    // Adds (or, negative, removes) without any floor; creates the row at `delta` when absent.
    static void AddResource(Database& db, const std::string& userId, const std::string& resource, long long delta);
    // One conditional UPDATE: true and spent when the balance is at least `amount`, else nothing changes.
    static bool TrySpend(Database& db, const std::string& userId, const std::string& resource, long long amount);

    // The nick; empty when none was set.
    static std::string Nick(Database& db, const std::string& userId);
    // False, changing nothing, when another user holds the nick or the user is unknown.
    static bool SetNick(Database& db, const std::string& userId, const std::string& nick);

    // The user a platform account is linked to.
    static std::optional<std::string> LinkedUser(Database& db, const std::string& network, const std::string& socialId);
    // Links the account to the user, replacing the user's earlier link on that network. False, changing
    // nothing, when the account is linked to another user: a platform id alone never moves a link.
    static bool Link(Database& db, const std::string& userId, const SocialLink& link);
    static std::vector<SocialLink> Links(Database& db, const std::string& userId);

    // Progress by chapter, {chapter: {"id", "currentLevel"}}; an empty object when none is stored.
    static nlohmann::ordered_json Progress(Database& db, const std::string& userId);
    static void SetProgress(Database& db, const std::string& userId, const nlohmann::ordered_json& progress);

    // The country the user's last login or registration named (a new clan takes it).
    static void SetCountry(Database& db, const std::string& userId, const std::string& country);

    // Records a login at `nowSeconds`; true when the user had no earlier login (or registration) that UTC day.
    static bool RecordLogin(Database& db, const std::string& userId, std::int64_t nowSeconds);
};

} // namespace localserver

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

// Inbox messages, friendships, and the invitations and gifts sent per UTC day.
void MigrateSocialTables(Database& db);

// The users' inbox messages. Posted in-process (by the friend routes, another module, or a test); no route
// posts a message of its own choosing.
class InboxStore {
public:
    struct Posted {
        std::string type;            // "MESSAGE", "REWARDS", "FRIEND_REQUEST", ...
        std::string fromNick;
        std::string fromUser;        // empty for a message from the game
        std::int64_t expiration = 0;
        nlohmann::ordered_json title = nullptr;
        nlohmann::ordered_json body = nullptr;   // {"text", "loot": [prize...], "extra"}
    };
    // Returns the new message's id.
    static std::string Post(Database& db, const std::string& userId, const Posted& message);
    // The user's messages as the client reads them: {"last_refresh", "messages", "message_count"}. Expired ones
    // are left out.
    static nlohmann::ordered_json Inbox(Database& db, const std::string& userId, std::int64_t now);
};

struct SocialSettings {
    int maxFriends = 50;
    int maxInvitesPerDay = 20;
    int suggestions = 5;
};
// "friends" of <content root>/config/LocalServerSettings.json; absent or invalid values keep the defaults.
SocialSettings ReadSocialSettings(const std::string& contentRoot);

// "InBox/Refresh", "InBox/Claim", "InBox/Delete".
void RegisterInboxRoutes(LocalServer& server);
// "Friends/Invite", "Friends/Accept", "Friends/Cancel", "Friends/Delete", "Friends/Refresh", "Friends/SendGift".
void RegisterFriendRoutes(LocalServer& server, std::shared_ptr<ServerGameData> data);

} // namespace localserver

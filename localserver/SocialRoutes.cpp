/*
 * Serves the inbox and friend routes on top of four tables: inbox_messages, friendships,
 * friend_invites and gifts_sent. Friend requests and gifts both travel as inbox messages, so the
 * two route groups meet in InboxStore: an invite or gift posts to the other user's inbox, and
 * accepting, cancelling or claiming takes the message out again. Handlers check parameters and
 * refusals first, then write, and build their reply last so that it shows the new state. Times are
 * whole seconds, and daily limits count by day number, which is the time divided by kDay.
 */
#include "localserver/SocialRoutes.h"

#include "localserver/FrameworkStore.h"
#include "localserver/LocalServer.h"
#include "localserver/ServerGameData.h"
#include "localserver/UserStore.h"
#include "platform/engine/Log.h"
#include "server/gamedata/GameStaticModel.h"

#include <fstream>
#include <random>
#include <set>
#include <vector>

namespace localserver {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;
using platform::engine::Log;

constexpr int kServerError = 2;
constexpr int kInboxUnknownMessage = 1201;
constexpr int kInboxNoLoot = 1202;
constexpr int kFriendUnknownUser = 1500;
constexpr int kFriendActorFull = 1501;
constexpr int kFriendAlready = 1502;
constexpr int kFriendPending = 1503;
constexpr int kFriendNoRequest = 1504;
constexpr int kFriendOtherFull = 1505;
constexpr int kFriendNotFriend = 1506;
constexpr int kFriendInvitesToday = 1507;
// A gift per friend per UTC day; a second one is refused with this code.
constexpr int kGiftAlreadySent = kServerError;
// Seconds in a day. Integer division by it gives the UTC day number stored in the day columns:
// 172799 / 86400 is day 1, and one second later day 2 begins, which resets the gift and invite
// limits.
constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kGiftLifetime = 7 * kDay;
constexpr std::int64_t kRequestLifetime = 7 * kDay;
// Stored in the type column when an invite is posted and matched again by HasRequest and
// SuggestedJson, so changing the text would leave requests already stored unrecognised.
constexpr const char* kFriendRequest = "FRIEND_REQUEST";

// Absent and non-string values both come back as none, while an empty string is returned as a
// value, so callers have to deal with an empty one themselves.
std::optional<std::string> TextParameter(const json& data, const char* key)
{
    auto it = data.find(key);
    if (it == data.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

std::string NewMessageId()
{
    // One generator per thread, so concurrent calls share no generator state and need no lock
    // here. The id is the 4-character prefix plus 16 hex digits, 20 characters in all; the UNIQUE
    // constraint on message_id rejects a repeat.
    thread_local std::mt19937_64 random{std::random_device{}()};
    static const char* digits = "0123456789abcdef";
    std::string id = "MSG_";
    for (int i = 0; i < 16; ++i) id += digits[random() % 16];
    return id;
}

std::optional<std::string> UserByNick(Database& db, const std::string& nick)
{
    // The users table can hold an empty nick, as the filter in SuggestedJson allows for, so an
    // empty request value must not be looked up.
    if (nick.empty()) return std::nullopt;
    auto stmt = db.Prepare("SELECT user_id FROM users WHERE nick = ?1");
    stmt.Bind(1, nick);
    if (!stmt.Step()) return std::nullopt;
    return stmt.Text(0);
}

// Checking one direction is enough, because FriendsAccept writes a row for each side and
// FriendsDelete removes both.
bool AreFriends(Database& db, const std::string& a, const std::string& b)
{
    auto stmt = db.Prepare("SELECT 1 FROM friendships WHERE user_id = ?1 AND friend_id = ?2");
    stmt.Bind(1, a).Bind(2, b);
    return stmt.Step();
}

std::int64_t FriendCount(Database& db, const std::string& user)
{
    auto stmt = db.Prepare("SELECT COUNT(*) FROM friendships WHERE user_id = ?1");
    stmt.Bind(1, user);
    return stmt.Step() ? stmt.Int(0) : 0;
}

// A live friend request from `from` in `to`'s inbox; with `messageId`, that message only.
bool HasRequest(Database& db, const std::string& to, const std::string& from, std::int64_t now,
                const std::string* messageId = nullptr)
{
    auto stmt = db.Prepare("SELECT 1 FROM inbox_messages WHERE user_id = ?1 AND from_user = ?2 AND type = ?3 "
                           "AND (expiration = 0 OR expiration > ?4) AND (?5 = '' OR message_id = ?5)");
    stmt.Bind(1, to).Bind(2, from).Bind(3, std::string(kFriendRequest)).Bind(4, now).Bind(5, messageId ? *messageId : std::string());
    return stmt.Step();
}

void RemoveMessage(Database& db, const std::string& user, const std::string& messageId)
{
    db.Prepare("DELETE FROM inbox_messages WHERE user_id = ?1 AND message_id = ?2").Bind(1, user).Bind(2, messageId).Run();
}

// Level 0 stands for everything that cannot be read: no stored record, text that is not JSON, or a
// level that is missing or not an integer. The parse is told not to throw and gives a discarded
// value instead, which fails the is_object test.
int MainLevel(Database& db, const std::string& user)
{
    auto record = FrameworkStore::Get(db, user, "characters", "MAIN_PLAYER");
    if (!record) return 0;
    auto parsed = json::parse(*record, nullptr, false);
    return parsed.is_object() && parsed.contains("level") && parsed["level"].is_number_integer() ? parsed["level"].get<int>() : 0;
}

// Describes `other` as seen by `actor`: todayGifted tells whether actor has already sent this
// friend a gift on the current day, not whether one was received. An unknown user gives an empty
// object.
ordered_json FriendJson(Database& db, const std::string& actor, const std::string& other, std::int64_t now)
{
    auto user = db.Prepare("SELECT nick, last_login FROM users WHERE user_id = ?1");
    user.Bind(1, other);
    ordered_json f = ordered_json::object();
    if (!user.Step()) return f;
    auto gifted = db.Prepare("SELECT 1 FROM gifts_sent WHERE user_id = ?1 AND friend_id = ?2 AND day = ?3");
    gifted.Bind(1, actor).Bind(2, other).Bind(3, now / kDay);
    f["Nick"] = user.IsNull(0) ? std::string() : user.Text(0);
    f["Avatar"] = "";
    f["Level"] = MainLevel(db, other);
    f["LastConnection"] = user.Int(1);
    f["todayGifted"] = gifted.Step();
    return f;
}

ordered_json FriendsJson(Database& db, const std::string& actor, std::int64_t now)
{
    ordered_json friends = ordered_json::object();
    auto rows = db.Prepare("SELECT f.friend_id FROM friendships f JOIN users u ON u.user_id = f.friend_id "
                           "WHERE f.user_id = ?1 ORDER BY u.nick");
    rows.Bind(1, actor);
    std::vector<std::string> ids;
    while (rows.Step()) ids.push_back(rows.Text(0));
    // The ids were gathered first, so the list query has finished before FriendJson runs its own
    // queries for each friend. The join has already dropped friendships whose user row is gone.
    for (const auto& id : ids) {
        ordered_json f = FriendJson(db, actor, id, now);
        // The nick is the key of the entry and has to be copied out before f is moved into the
        // map.
        const std::string nick = f.value("Nick", std::string());
        friends[nick] = std::move(f);
    }
    return ordered_json{{"friends", std::move(friends)}, {"last_refresh", now}, {"friendsCount", ids.size()}};
}

// Leaves out the actor, users without a nick, present friends and anyone with a live request to or
// from the actor, which are the pairs FriendsInvite would refuse as already friends or pending.
// The most recently logged in come first, and the user id breaks ties so the order is stable. A
// limit of 0 gives an empty list.
ordered_json SuggestedJson(Database& db, const std::string& actor, std::int64_t now, int limit)
{
    ordered_json suggested = ordered_json::object();
    auto rows = db.Prepare(
        "SELECT u.user_id FROM users u WHERE u.user_id <> ?1 AND u.nick IS NOT NULL AND u.nick <> '' "
        "AND NOT EXISTS (SELECT 1 FROM friendships f WHERE f.user_id = ?1 AND f.friend_id = u.user_id) "
        "AND NOT EXISTS (SELECT 1 FROM inbox_messages m WHERE m.type = ?2 AND (m.expiration = 0 OR m.expiration > ?3) "
        "  AND ((m.user_id = ?1 AND m.from_user = u.user_id) OR (m.user_id = u.user_id AND m.from_user = ?1))) "
        "ORDER BY u.last_login DESC, u.user_id LIMIT ?4");
    rows.Bind(1, actor).Bind(2, std::string(kFriendRequest)).Bind(3, now).Bind(4, static_cast<std::int64_t>(limit));
    std::vector<std::string> ids;
    while (rows.Step()) ids.push_back(rows.Text(0));
    for (const auto& id : ids) {
        ordered_json f = FriendJson(db, actor, id, now);
        const std::string nick = f.value("Nick", std::string());
        suggested[nick] = std::move(f);
    }
    return ordered_json{{"friends", std::move(suggested)}, {"last_refresh", now}, {"friendsCount", ids.size()}};
}

// The player is read here, when the reply is built, so handlers must call this after their writes
// or the answer would carry the old amounts.
RouteReply PlayerWith(RouteContext& ctx, ordered_json dynamicData)
{
    RouteReply reply;
    reply.fields["player"] = UserStore::PlayerJson(ctx.db, ctx.userId);
    reply.fields["dynamicData"] = std::move(dynamicData);
    return reply;
}

// ---- inbox ----

RouteReply InboxRefresh(RouteContext& ctx)
{
    // The delete uses expiration <= now and the reads use expiration > now, so the two complement
    // each other: a message expiring at 1000 is removed at 1000 and would no longer be listed then
    // either. An expiration of 0 means the message does not expire.
    const std::int64_t now = ctx.server.NowSeconds();
    ctx.db.Prepare("DELETE FROM inbox_messages WHERE user_id = ?1 AND expiration <> 0 AND expiration <= ?2")
        .Bind(1, ctx.userId)
        .Bind(2, now)
        .Run();
    // The progress comes along, as it did before the inbox was answered.
    return PlayerWith(ctx, ordered_json{{"progress", UserStore::Progress(ctx.db, ctx.userId)},
                                        {"inbox", InboxStore::Inbox(ctx.db, ctx.userId, now)}});
}

// The user's live message, or none (another user's id reads as unknown).
std::optional<ordered_json> OwnMessage(RouteContext& ctx, const std::string& messageId, std::int64_t now)
{
    auto stmt = ctx.db.Prepare("SELECT record FROM inbox_messages WHERE user_id = ?1 AND message_id = ?2 "
                               "AND (expiration = 0 OR expiration > ?3)");
    stmt.Bind(1, ctx.userId).Bind(2, messageId).Bind(3, now);
    if (!stmt.Step()) return std::nullopt;
    // Text that does not parse, or parses to something other than an object, is treated like a
    // missing message, so InboxClaim can call find on the result without checking its type.
    auto record = ordered_json::parse(stmt.Text(0), nullptr, false);
    return record.is_object() ? std::optional<ordered_json>(std::move(record)) : std::nullopt;
}

RouteReply InboxClaim(RouteContext& ctx)
{
    auto messageId = TextParameter(ctx.data, "message_id");
    if (!messageId) return RouteReply::Error(kInvalidParameters);
    const std::int64_t now = ctx.server.NowSeconds();
    auto message = OwnMessage(ctx, *messageId, now);
    if (!message) return RouteReply::Error(kInboxUnknownMessage);
    // Points into message, which therefore has to stay alive and unchanged until the loop over the
    // prizes is done. It remains null when body or loot is missing, has the wrong type or is an
    // empty array.
    const ordered_json* loot = nullptr;
    if (auto body = message->find("body"); body != message->end() && body->is_object())
        if (auto l = body->find("loot"); l != body->end() && l->is_array() && !l->empty()) loot = &*l;
    if (!loot) return RouteReply::Error(kInboxNoLoot);
    ordered_json prizes = ordered_json::array();
    for (const auto& prize : *loot) {
        if (!prize.is_object()) continue;
        const std::string type = prize.value("type", std::string());
        const std::string resource = prize.value("json", std::string());
        // A missing or non-integer amount counts as 0. A prize of 50 with a resource name thus
        // adds 50, while one whose value is the text "50" adds nothing.
        const long long value = prize.contains("value") && prize["value"].is_number_integer() ? prize["value"].get<long long>() : 0;
        if (type == "RESOURCES" && !resource.empty()) UserStore::AddResource(ctx.db, ctx.userId, resource, value);
        else Log::Warning("#LocalServer# an inbox prize of type \"" + type + "\" is not granted by the local server");
        prizes.push_back(prize);
    }
    // Removing the message is what keeps a prize from being claimed twice: a repeated call finds
    // no message and gets kInboxUnknownMessage. It also has to happen before the inbox below is
    // read, or the reply would still list it.
    RemoveMessage(ctx.db, ctx.userId, *messageId);
    RouteReply reply = PlayerWith(ctx, ordered_json{{"inbox", InboxStore::Inbox(ctx.db, ctx.userId, now)}});
    reply.fields["prizes"] = std::move(prizes);
    return reply;
}

RouteReply InboxDelete(RouteContext& ctx)
{
    auto messageId = TextParameter(ctx.data, "message_id");
    if (!messageId) return RouteReply::Error(kInvalidParameters);
    const std::int64_t now = ctx.server.NowSeconds();
    // Unlike OwnMessage, this lookup ignores the expiration, so a message that has run out but has
    // not yet been swept by InboxRefresh can still be deleted. Matching on user_id keeps one user
    // from deleting another's message.
    auto stmt = ctx.db.Prepare("SELECT 1 FROM inbox_messages WHERE user_id = ?1 AND message_id = ?2");
    stmt.Bind(1, ctx.userId).Bind(2, *messageId);
    if (!stmt.Step()) return RouteReply::Error(kInboxUnknownMessage);
    RemoveMessage(ctx.db, ctx.userId, *messageId);
    return PlayerWith(ctx, ordered_json{{"inbox", InboxStore::Inbox(ctx.db, ctx.userId, now)}});
}

// ---- friends ----

struct Target {
    std::string id;
    std::string nick;
};

// Separates two failures for the callers: none means the nick parameter is missing or not text,
// while a Target with an empty id means the nick was given but belongs to no user. Callers must
// test id before using it.
std::optional<Target> NamedUser(RouteContext& ctx)
{
    auto nick = TextParameter(ctx.data, "nick");
    if (!nick) return std::nullopt;
    auto id = UserByNick(ctx.db, *nick);
    if (!id) return Target{};
    return Target{*id, *nick};
}

RouteReply FriendsInvite(RouteContext& ctx, const SocialSettings& settings)
{
    auto target = NamedUser(ctx);
    if (!target) return RouteReply::Error(kInvalidParameters);
    if (target->id.empty() || target->id == ctx.userId) return RouteReply::Error(kFriendUnknownUser);
    const std::int64_t now = ctx.server.NowSeconds();
    // The order of the checks decides which code the client sees when several apply: friendship,
    // then a pending request in either direction, then the actor's limit, the other side's limit
    // and last the daily count. None of them writes, so a refused invite does not use up one of
    // the day's invites.
    if (AreFriends(ctx.db, ctx.userId, target->id)) return RouteReply::Error(kFriendAlready);
    if (HasRequest(ctx.db, target->id, ctx.userId, now) || HasRequest(ctx.db, ctx.userId, target->id, now))
        return RouteReply::Error(kFriendPending);
    if (FriendCount(ctx.db, ctx.userId) >= settings.maxFriends) return RouteReply::Error(kFriendActorFull);
    if (FriendCount(ctx.db, target->id) >= settings.maxFriends) return RouteReply::Error(kFriendOtherFull);
    auto sent = ctx.db.Prepare("SELECT COUNT(*) FROM friend_invites WHERE user_id = ?1 AND day = ?2");
    sent.Bind(1, ctx.userId).Bind(2, now / kDay);
    // Compares the invites already sent: with a limit of 3, the third passes because 2 are stored
    // and the fourth is refused. A limit of 0 refuses each one.
    if (sent.Step() && sent.Int(0) >= settings.maxInvitesPerDay) return RouteReply::Error(kFriendInvitesToday);

    // This row only feeds the daily count. It stays when the request is later cancelled or
    // expires, so a cancelled invite still counts for that day.
    ctx.db.Prepare("INSERT INTO friend_invites (user_id, target_id, day) VALUES (?1, ?2, ?3)")
        .Bind(1, ctx.userId)
        .Bind(2, target->id)
        .Bind(3, now / kDay)
        .Run();
    InboxStore::Posted request;
    request.type = kFriendRequest;
    request.fromNick = UserStore::Nick(ctx.db, ctx.userId);
    // HasRequest matches on this id rather than on the nick, so without it the receiver could
    // neither accept nor cancel the request.
    request.fromUser = ctx.userId;
    request.expiration = now + kRequestLifetime;
    InboxStore::Post(ctx.db, target->id, request);
    return RouteReply{};
}

// Accept and Cancel: the request must be the actor's own, from that nick.
std::optional<RouteReply> CheckRequest(RouteContext& ctx, std::optional<Target>& from, std::string& messageId)
{
    // Fills from and messageId for the caller, and a result of none means the request may proceed.
    // Only then is from certain to hold a user with a non-empty id, which the callers rely on when
    // they dereference it.
    from = NamedUser(ctx);
    auto id = TextParameter(ctx.data, "message_id");
    if (!from || !id) return RouteReply::Error(kInvalidParameters);
    messageId = *id;
    if (from->id.empty() || !HasRequest(ctx.db, ctx.userId, from->id, ctx.server.NowSeconds(), &messageId))
        return RouteReply::Error(kFriendNoRequest);
    return std::nullopt;
}

ordered_json FriendsAndInbox(RouteContext& ctx)
{
    const std::int64_t now = ctx.server.NowSeconds();
    return ordered_json{{"friends", FriendsJson(ctx.db, ctx.userId, now)}, {"inbox", InboxStore::Inbox(ctx.db, ctx.userId, now)}};
}

RouteReply FriendsAccept(RouteContext& ctx, const SocialSettings& settings)
{
    std::optional<Target> from;
    std::string messageId;
    if (auto refused = CheckRequest(ctx, from, messageId)) return *refused;
    if (AreFriends(ctx.db, ctx.userId, from->id)) return RouteReply::Error(kFriendAlready);
    // Both limits are checked again although FriendsInvite did so, because either side may have
    // gained friends while the request was waiting. A refusal leaves the request in the inbox, so
    // it can be accepted later while it is still live.
    if (FriendCount(ctx.db, ctx.userId) >= settings.maxFriends) return RouteReply::Error(kFriendActorFull);
    if (FriendCount(ctx.db, from->id) >= settings.maxFriends) return RouteReply::Error(kFriendOtherFull);
    const std::int64_t now = ctx.server.NowSeconds();
    // Friendship is stored as two rows, one for each side, so that counts and lists can filter on
    // user_id alone. Both must be written, or only one of the two users would see the other.
    for (auto [a, b] : {std::pair{ctx.userId, from->id}, std::pair{from->id, ctx.userId}})
        ctx.db.Prepare("INSERT INTO friendships (user_id, friend_id, since) VALUES (?1, ?2, ?3) ON CONFLICT DO NOTHING")
            .Bind(1, a)
            .Bind(2, b)
            .Bind(3, now)
            .Run();
    RemoveMessage(ctx.db, ctx.userId, messageId);
    return PlayerWith(ctx, FriendsAndInbox(ctx));
}

// Only the message goes; no friendship row is touched. The pair is then no longer pending, so
// either side can invite the other again.
RouteReply FriendsCancel(RouteContext& ctx)
{
    std::optional<Target> from;
    std::string messageId;
    if (auto refused = CheckRequest(ctx, from, messageId)) return *refused;
    RemoveMessage(ctx.db, ctx.userId, messageId);
    return PlayerWith(ctx, FriendsAndInbox(ctx));
}

RouteReply FriendsDelete(RouteContext& ctx)
{
    auto nicks = ctx.data.find("nicks");
    if (nicks == ctx.data.end() || !nicks->is_array()) return RouteReply::Error(kInvalidParameters);
    std::vector<std::string> ids;
    // The whole list is checked before anything is deleted, so a single unknown nick or non-friend
    // refuses the request with nothing changed. An empty list passes and simply returns the
    // current friends; a nick given twice is harmless, since its second delete matches no row.
    for (const auto& nick : *nicks) {
        if (!nick.is_string()) return RouteReply::Error(kInvalidParameters);
        auto id = UserByNick(ctx.db, nick.get<std::string>());
        if (!id || !AreFriends(ctx.db, ctx.userId, *id)) return RouteReply::Error(kFriendNotFriend);
        ids.push_back(*id);
    }
    for (const auto& id : ids)
        ctx.db.Prepare("DELETE FROM friendships WHERE (user_id = ?1 AND friend_id = ?2) OR (user_id = ?2 AND friend_id = ?1)")
            .Bind(1, ctx.userId)
            .Bind(2, id)
            .Run();
    return PlayerWith(ctx, ordered_json{{"friends", FriendsJson(ctx.db, ctx.userId, ctx.server.NowSeconds())}});
}

RouteReply FriendsRefresh(RouteContext& ctx, const SocialSettings& settings)
{
    const std::int64_t now = ctx.server.NowSeconds();
    return PlayerWith(ctx, ordered_json{{"friends", FriendsJson(ctx.db, ctx.userId, now)},
                                        {"suggested_friends", SuggestedJson(ctx.db, ctx.userId, now, settings.suggestions)}});
}

RouteReply FriendsSendGift(RouteContext& ctx, const ServerGameData& data)
{
    auto target = NamedUser(ctx);
    if (!target) return RouteReply::Error(kInvalidParameters);
    if (target->id.empty() || !AreFriends(ctx.db, ctx.userId, target->id)) return RouteReply::Error(kFriendNotFriend);
    const std::int64_t now = ctx.server.NowSeconds();
    // Checked up front so that a repeat gets its own code; the primary key of gifts_sent would
    // otherwise make the insert below fail.
    auto gifted = ctx.db.Prepare("SELECT 1 FROM gifts_sent WHERE user_id = ?1 AND friend_id = ?2 AND day = ?3");
    gifted.Bind(1, ctx.userId).Bind(2, target->id).Bind(3, now / kDay);
    if (gifted.Step()) return RouteReply::Error(kGiftAlreadySent);

    ordered_json loot = ordered_json::array();
    // Without static data or a configuration the loot stays an empty array.
    if (auto config = data.Static() ? data.Static()->GetConfiguration() : nullptr) {
        for (std::size_t i = 0; i < config->gift_resources.size(); ++i) {
            long long value = 0;
            // Resources and values are two parallel lists matched by index. With three resources
            // and two values, the third is sent with a value of 0.
            if (i < config->gift_values.size()) {
                try {
                    value = std::stoll(config->gift_values[i]);
                } catch (const std::exception&) {
                    Log::Error("#LocalServer# gift value \"" + config->gift_values[i] + "\" is not a whole number; it is sent as 0");
                }
            }
            loot.push_back(ordered_json{{"type", "RESOURCES"}, {"json", config->gift_resources[i]}, {"value", value}, {"highlight", false}});
        }
    }
    ctx.db.Prepare("INSERT INTO gifts_sent (user_id, friend_id, day) VALUES (?1, ?2, ?3)")
        .Bind(1, ctx.userId)
        .Bind(2, target->id)
        .Bind(3, now / kDay)
        .Run();
    InboxStore::Posted gift;
    gift.type = "REWARDS";
    gift.fromNick = UserStore::Nick(ctx.db, ctx.userId);
    gift.fromUser = ctx.userId;
    gift.expiration = now + kGiftLifetime;
    // The type, json and value keys of each loot entry are the ones InboxClaim reads when the
    // friend opens the gift, so both ends have to change together.
    gift.body = ordered_json{{"loot", std::move(loot)}};
    InboxStore::Post(ctx.db, target->id, gift);
    return PlayerWith(ctx, ordered_json::object());
}

} // namespace

// The statements have no IF NOT EXISTS, so running them on a database that already holds these
// tables fails; this has to run once per database.
void MigrateSocialTables(Database& db)
{
    db.Exec("CREATE TABLE inbox_messages (seq INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL, "
            "message_id TEXT NOT NULL UNIQUE, type TEXT NOT NULL, from_user TEXT NOT NULL DEFAULT '', "
            "expiration INTEGER NOT NULL DEFAULT 0, record TEXT NOT NULL)");
    db.Exec("CREATE INDEX inbox_messages_user ON inbox_messages (user_id)");
    db.Exec("CREATE TABLE friendships (user_id TEXT NOT NULL, friend_id TEXT NOT NULL, since INTEGER NOT NULL, "
            "PRIMARY KEY (user_id, friend_id))");
    // There is deliberately no key over user, target and day here: each row is one sent invite,
    // and repeats to the same target on one day must all count. In gifts_sent such a key does
    // exist and limits a friend to one gift a day.
    db.Exec("CREATE TABLE friend_invites (seq INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL, "
            "target_id TEXT NOT NULL, day INTEGER NOT NULL)");
    db.Exec("CREATE TABLE gifts_sent (user_id TEXT NOT NULL, friend_id TEXT NOT NULL, day INTEGER NOT NULL, "
            "PRIMARY KEY (user_id, friend_id, day))");
}

// The record holds the message as the client gets it, while type, sender and expiration are also
// kept in columns so that queries can filter without parsing JSON. The sender's user id goes only
// into its column; the record carries just the nick. A null title or body is left out of the
// record altogether.
std::string InboxStore::Post(Database& db, const std::string& userId, const Posted& message)
{
    auto lock = db.Lock();
    const std::string id = NewMessageId();
    ordered_json record = ordered_json::object();
    record["id"] = id;
    record["from"] = message.fromNick;
    record["type"] = message.type;
    if (!message.title.is_null()) record["title"] = message.title;
    record["expiration"] = message.expiration;
    if (!message.body.is_null()) record["body"] = message.body;
    db.Prepare("INSERT INTO inbox_messages (user_id, message_id, type, from_user, expiration, record) "
               "VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
        .Bind(1, userId)
        .Bind(2, id)
        .Bind(3, message.type)
        .Bind(4, message.fromUser)
        .Bind(5, message.expiration)
        .Bind(6, record.dump())
        .Run();
    return id;
}

ordered_json InboxStore::Inbox(Database& db, const std::string& userId, std::int64_t now)
{
    auto lock = db.Lock();
    ordered_json messages = ordered_json::object();
    // Sorting by seq gives the order of posting, and ordered_json keeps insertion order, so the
    // messages object lists the oldest first.
    auto rows = db.Prepare("SELECT message_id, record FROM inbox_messages WHERE user_id = ?1 "
                           "AND (expiration = 0 OR expiration > ?2) ORDER BY seq");
    rows.Bind(1, userId).Bind(2, now);
    while (rows.Step()) {
        auto record = ordered_json::parse(rows.Text(1), nullptr, false);
        if (!record.is_object()) {
            Log::Error("#LocalServer# a stored inbox message is not JSON; it is left out");
            continue;
        }
        messages[rows.Text(0)] = std::move(record);
    }
    // Taken before messages is moved into the result. It counts only the messages listed, so an
    // unreadable record that was skipped is not included.
    const auto count = messages.size();
    return ordered_json{{"last_refresh", now}, {"messages", std::move(messages)}, {"message_count", count}};
}

// Falls back to the defaults of SocialSettings when the path is empty, the file cannot be opened,
// the text is not valid JSON or the friends object is missing. Each setting also falls back alone:
// a maxFriends of 200000 lies outside 0 to 100000 and keeps its default, while the other two are
// still read.
SocialSettings ReadSocialSettings(const std::string& contentRoot)
{
    SocialSettings settings;
    if (contentRoot.empty()) return settings;
    std::ifstream in(contentRoot + "/config/LocalServerSettings.json");
    if (!in) return settings;
    // The variable has the same name as the json alias, which works because a name before :: is
    // looked up only among types and namespaces.
    const auto json = json::parse(in, nullptr, false);
    if (!json.is_object()) return settings;
    auto friends = json.find("friends");
    if (friends == json.end() || !friends->is_object()) return settings;
    settings.maxFriends = SettingInt(*friends, "maxFriends", settings.maxFriends, 0, 100000);
    settings.maxInvitesPerDay = SettingInt(*friends, "maxInvitesPerDay", settings.maxInvitesPerDay, 0, 100000);
    settings.suggestions = SettingInt(*friends, "suggestions", settings.suggestions, 0, 1000);
    return settings;
}

void RegisterInboxRoutes(LocalServer& server)
{
    server.AddRoute({"InBox/Refresh", true, {}, InboxRefresh});
    server.AddRoute({"InBox/Claim", true, {}, InboxClaim});
    server.AddRoute({"InBox/Delete", true, {}, InboxDelete});
}

void RegisterFriendRoutes(LocalServer& server, std::shared_ptr<ServerGameData> data)
{
    // Read once at registration and shared by the handlers that capture it, so an edited settings
    // file has no effect until the routes are registered again.
    const auto settings = std::make_shared<SocialSettings>(ReadSocialSettings(server.Options().contentRoot));
    server.AddRoute({"Friends/Invite", true, {}, [settings](RouteContext& ctx) { return FriendsInvite(ctx, *settings); }});
    server.AddRoute({"Friends/Accept", true, {}, [settings](RouteContext& ctx) { return FriendsAccept(ctx, *settings); }});
    server.AddRoute({"Friends/Cancel", true, {}, FriendsCancel});
    server.AddRoute({"Friends/Delete", true, {}, FriendsDelete});
    server.AddRoute({"Friends/Refresh", true, {}, [settings](RouteContext& ctx) { return FriendsRefresh(ctx, *settings); }});
    // The handler shares ownership of data and dereferences it on each call, so the pointer passed
    // in must not be null.
    server.AddRoute({"Friends/SendGift", true, {}, [data](RouteContext& ctx) { return FriendsSendGift(ctx, *data); }});
}

} // namespace localserver

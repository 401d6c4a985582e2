/*
 * Serves the clan requests from the clan tables and the clan columns of the users table. A handler
 * reads its parameters, checks them against the database, writes if needed and answers with clan
 * records read back afterwards, so the reply shows the stored state. Membership is held twice, in
 * clan_members and in users.clan_id, and AddMember and RemoveMember change both together.
 * MigrateClanTables must have run before any of the queries. The code here does not take the
 * connection lock itself.
 */
#include "localserver/ClanRoutes.h"

#include "localserver/FrameworkStore.h"
#include "localserver/LocalServer.h"
#include "localserver/ServerGameData.h"
#include "localserver/UserStore.h"
#include "platform/engine/Log.h"
#include "server/gamedata/GameStaticModel.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <vector>

namespace localserver {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;
using platform::engine::Log;

constexpr int kClanNameInvalid = 1701;
constexpr int kClanNameTaken = 1702;
constexpr int kClanLevelTooLow = 1703;
constexpr int kClanResourceShort = 1704;
constexpr int kClanAlreadyMember = 1705;
constexpr int kClanWaitNotOver = 1706;
constexpr int kClanNotMember = 1707;
constexpr int kClanNotLeader = 1708;
constexpr int kClanUnknown = 1709;
constexpr int kClanFull = 1710;
// Must stay equal to the default of users.clan_id in MigrateClanTables, because handlers compare
// the column with this text to tell whether a user has a clan.
constexpr const char* kNoClan = "none";
// The text limits are inclusive and count code points; the name is measured after trimming.
constexpr std::size_t kNameMin = 3;
constexpr std::size_t kNameMax = 24;
constexpr std::size_t kDescriptionMax = 256;
constexpr std::size_t kVisualsMax = 16;
constexpr std::size_t kVisualTextMax = 64;
constexpr std::size_t kFindTextMax = 24;

// Characters, not bytes: a name in any script gets the same limits.
std::size_t CodePoints(const std::string& text)
{
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx). "é" is C3 A9: C3 masks to
    // C0 and counts, A9 masks to 80 and does not, which gives 1.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Text of blanks only gives an empty string, which then fails the minimum name length. For " ab "
// first is 1 and last is 2, so two characters are kept.
std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Changes only A to Z, so the bytes of multi-byte characters stay intact. Names that differ in the
// case of a non-ASCII letter therefore keep different keys.
std::string AsciiLower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return text;
}

// The cast matters where char is signed: bytes of multi-byte characters would be negative there
// and pass for control characters.
bool HasControl(const std::string& text)
{
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F;
    });
}

// A key present with the wrong type reads as bad input; an absent key is simply not given.
enum class Given { Absent, Valid, Invalid };

// Leaves out untouched unless the result is Valid. A JSON null counts as Invalid here, whereas
// VisualsField takes it as Absent.
Given TextField(const json& data, const char* key, std::string& out)
{
    auto it = data.find(key);
    if (it == data.end()) return Given::Absent;
    if (!it->is_string()) return Given::Invalid;
    out = it->get<std::string>();
    return Given::Valid;
}

using Visuals = std::vector<std::pair<std::string, std::string>>;

// An empty object is Valid, not Absent, which lets an update clear the visuals. On Invalid, out
// may already hold some entries, so callers must drop it.
Given VisualsField(const json& data, Visuals& out)
{
    auto it = data.find("visuals");
    if (it == data.end() || it->is_null()) return Given::Absent;
    if (!it->is_object()) return Given::Invalid;
    for (const auto& [key, value] : it->items()) {
        if (!value.is_string()) return Given::Invalid;
        out.emplace_back(key, value.get<std::string>());
    }
    return Given::Valid;
}

// Keys and values share the same length limit; an empty list fits.
bool VisualsFit(const Visuals& visuals)
{
    if (visuals.size() > kVisualsMax) return false;
    return std::all_of(visuals.begin(), visuals.end(), [](const auto& entry) {
        return CodePoints(entry.first) <= kVisualTextMax && CodePoints(entry.second) <= kVisualTextMax;
    });
}

// An unknown user reads the same as one without a clan, so callers need no separate test for
// whether the user exists.
std::string ClanOf(Database& db, const std::string& user)
{
    auto stmt = db.Prepare("SELECT clan_id FROM users WHERE user_id = ?1");
    stmt.Bind(1, user);
    return stmt.Step() ? stmt.Text(0) : std::string(kNoClan);
}

bool ClanExists(Database& db, const std::string& clanId)
{
    auto stmt = db.Prepare("SELECT 1 FROM clans WHERE clan_id = ?1");
    stmt.Bind(1, clanId);
    return stmt.Step();
}

std::int64_t MemberCount(Database& db, const std::string& clanId)
{
    auto stmt = db.Prepare("SELECT COUNT(*) FROM clan_members WHERE clan_id = ?1");
    stmt.Bind(1, clanId);
    return stmt.Step() ? stmt.Int(0) : 0;
}

// Reads the level out of the stored MAIN_PLAYER character record. A missing or unparsable record,
// or a level that is not an integer, counts as 0, which fails any positive minimum level.
int MainLevel(Database& db, const std::string& user)
{
    auto record = FrameworkStore::Get(db, user, "characters", "MAIN_PLAYER");
    if (!record) return 0;
    auto parsed = json::parse(*record, nullptr, false);
    auto level = parsed.is_object() ? parsed.find("level") : parsed.end();
    return parsed.is_object() && level != parsed.end() && level->is_number_integer() ? level->get<int>() : 0;
}

// Row order follows insertion, and ordered_json keeps it in the reply.
ordered_json VisualsJson(Database& db, const std::string& clanId)
{
    ordered_json visuals = ordered_json::object();
    auto rows = db.Prepare("SELECT vkey, value FROM clan_visuals WHERE clan_id = ?1 ORDER BY rowid");
    rows.Bind(1, clanId);
    while (rows.Step()) visuals[rows.Text(0)] = rows.Text(1);
    return visuals;
}

// Replaces the whole set: old rows go first, so keys missing from the new list disappear and an
// empty list clears everything. Should the list repeat a key, the last value wins.
void WriteVisuals(Database& db, const std::string& clanId, const Visuals& visuals)
{
    db.Prepare("DELETE FROM clan_visuals WHERE clan_id = ?1").Bind(1, clanId).Run();
    for (const auto& [key, value] : visuals)
        db.Prepare("INSERT INTO clan_visuals (clan_id, vkey, value) VALUES (?1, ?2, ?3) "
                   "ON CONFLICT(clan_id, vkey) DO UPDATE SET value = excluded.value")
            .Bind(1, clanId)
            .Bind(2, key)
            .Bind(3, value)
            .Run();
}

// Always the whole record, members included, so a client reading it never loses its member map.
ordered_json ClanJson(Database& db, const std::string& clanId)
{
    // Gives JSON null for a clan that does not exist, which ClansJson leaves out of its result.
    auto clan = db.Prepare("SELECT name, description, leader_id, max_members, country_code FROM clans WHERE clan_id = ?1");
    clan.Bind(1, clanId);
    if (!clan.Step()) return nullptr;
    ordered_json members = ordered_json::object();
    // The clan's score is not stored; it is the sum of the members' elo at the time of reading.
    // Members with 1200 and 1300 give 2500.
    std::int64_t score = 0;
    auto rows = db.Prepare("SELECT u.user_id, u.nick, u.elo FROM clan_members m JOIN users u ON u.user_id = m.user_id "
                           "WHERE m.clan_id = ?1 ORDER BY m.joined, m.rowid");
    rows.Bind(1, clanId);
    std::vector<std::pair<std::string, ordered_json>> list;
    while (rows.Step()) {
        score += rows.Int(2);
        list.emplace_back(rows.Text(0), ordered_json{{"id", rows.Text(0)},
                                                     {"nick", rows.IsNull(1) ? std::string() : rows.Text(1)},
                                                     {"elo", rows.Int(2)},
                                                     {"level", 0}});
    }
    // Levels are filled in once the member query has been read to its end, since MainLevel looks
    // up another record for each member.
    for (auto& [id, member] : list) {
        member["level"] = MainLevel(db, id);
        members[id] = std::move(member);
    }
    // Taken before members is moved into the record; afterwards its size would no longer be the
    // member count.
    const auto count = members.size();
    ordered_json record = ordered_json::object();
    record["id"] = clanId;
    record["name"] = clan.Text(0);
    record["description"] = clan.Text(1);
    record["leaderId"] = clan.Text(2);
    record["members"] = std::move(members);
    record["visuals"] = VisualsJson(db, clanId);
    record["score"] = score;
    record["maxMembers"] = clan.Int(3);
    record["countryCode"] = clan.Text(4);
    record["membersCount"] = count;
    return record;
}

// Ids without a clan are skipped, so the result can be smaller than the list. After the last
// member leaves, the reply to that request has an empty "clans" object.
ordered_json ClansJson(Database& db, const std::vector<std::string>& ids)
{
    ordered_json clans = ordered_json::object();
    for (const auto& id : ids)
        if (auto record = ClanJson(db, id); !record.is_null()) clans[id] = std::move(record);
    return clans;
}

// Call it after the writes, as it reads everything afresh. The player object is asked for by the
// requests that change the caller's own membership: create, join and leave.
RouteReply WithClans(RouteContext& ctx, const std::vector<std::string>& ids, bool withPlayer)
{
    RouteReply reply;
    if (withPlayer) reply.fields["player"] = UserStore::PlayerJson(ctx.db, ctx.userId);
    reply.fields["dynamicData"] = ordered_json{{"clans", ClansJson(ctx.db, ids)}};
    return reply;
}

// user_id is the primary key of clan_members, so the insert fails for a user who is still in a
// clan. Callers test ClanOf first to answer with a proper error code.
void AddMember(Database& db, const std::string& clanId, const std::string& user, std::int64_t now)
{
    db.Prepare("INSERT INTO clan_members (user_id, clan_id, joined) VALUES (?1, ?2, ?3)").Bind(1, user).Bind(2, clanId).Bind(3, now).Run();
    db.Prepare("UPDATE users SET clan_id = ?2 WHERE user_id = ?1").Bind(1, user).Bind(2, clanId).Run();
}

// Removes the member, stamping `dateColumn` (leave or expel date); a leader is followed by the earliest-joined
// member, and the last member takes the clan with him.
void RemoveMember(Database& db, const std::string& clanId, const std::string& user, const char* dateColumn, std::int64_t now)
{
    // The row must go before the successor is looked up, or a departing leader who joined first
    // would be chosen to follow himself.
    db.Prepare("DELETE FROM clan_members WHERE user_id = ?1").Bind(1, user).Run();
    // A column name cannot be a bound parameter, so it is joined into the SQL text. Pass only
    // fixed column names, as LeaveClan and KickPlayer do, and no request data.
    db.Prepare(std::string("UPDATE users SET clan_id = ?2, ") + dateColumn + " = ?3 WHERE user_id = ?1")
        .Bind(1, user)
        .Bind(2, std::string(kNoClan))
        .Bind(3, now)
        .Run();
    auto next = db.Prepare("SELECT user_id FROM clan_members WHERE clan_id = ?1 ORDER BY joined, rowid LIMIT 1");
    next.Bind(1, clanId);
    // Nobody is left, so the visuals and the clan row are deleted, which also frees the name for a
    // new clan.
    if (!next.Step()) {
        db.Prepare("DELETE FROM clan_visuals WHERE clan_id = ?1").Bind(1, clanId).Run();
        db.Prepare("DELETE FROM clans WHERE clan_id = ?1").Bind(1, clanId).Run();
        return;
    }
    const std::string successor = next.Text(0);
    // The condition on the old leader makes this do nothing when an ordinary member leaves.
    db.Prepare("UPDATE clans SET leader_id = ?2 WHERE clan_id = ?1 AND leader_id = ?3")
        .Bind(1, clanId)
        .Bind(2, successor)
        .Bind(3, user)
        .Run();
}

std::string Leader(Database& db, const std::string& clanId)
{
    auto stmt = db.Prepare("SELECT leader_id FROM clans WHERE clan_id = ?1");
    stmt.Bind(1, clanId);
    return stmt.Step() ? stmt.Text(0) : std::string();
}

// May be null; callers then fall back to zero prices, levels and waiting times.
const server::gamedata::ConfigurationStaticModel* Config(const ServerGameData& data)
{
    return data.Static() ? data.Static()->GetConfiguration().get() : nullptr;
}

// The client's own remaining-time rule, over the dates the server holds.
std::int64_t RemainingToJoin(Database& db, const std::string& user, const ServerGameData& data, std::int64_t now)
{
    // The result is in seconds, and zero or less means the user may join. With a leave date of
    // 100000 and 24 hours the wait ends at 186400, so at 150000 it gives 36400. When both waits
    // run, the longer one counts.
    const auto* config = Config(data);
    const std::int64_t joinHours = config ? config->clan_join_min_hours : 0;
    const std::int64_t expelHours = config ? config->clan_expel_min_hours : 0;
    auto stmt = db.Prepare("SELECT clan_leave_date, clan_expel_date FROM users WHERE user_id = ?1");
    stmt.Bind(1, user);
    if (!stmt.Step()) return 0;
    const std::int64_t leaveEnd = stmt.Int(0) + joinHours * 3600;
    const std::int64_t expelWait = stmt.Int(1) + expelHours * 3600 - now;
    // Covers a user with no dates when no wait is configured. If hours are configured, dates of 0
    // give an end far in the past and so a negative result.
    if (leaveEnd <= 0 && expelWait < 1) return 0;
    return std::max(leaveEnd - now, expelWait);
}

// "CLAN_<user>_<digits>": a new clan's id names its creator, so nobody can take an id meant for another.
bool OwnClanId(const std::string& clanId, const std::string& user)
{
    // For user "u7", "CLAN_u7_15" passes. "CLAN_u7_" fails because at least one digit is needed,
    // and "CLAN_u71_5" fails on the prefix, whose closing underscore keeps "u7" and "u71" apart.
    const std::string prefix = "CLAN_" + user + "_";
    if (clanId.size() <= prefix.size() || clanId.compare(0, prefix.size(), prefix) != 0) return false;
    return std::all_of(clanId.begin() + static_cast<std::ptrdiff_t>(prefix.size()), clanId.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

// All checks come before the first write, and their order decides which error a request with
// several problems gets. Description and visuals may be absent, but a wrong type is refused.
RouteReply CreateClan(RouteContext& ctx, const ServerGameData& data)
{
    std::string clanId, name, description;
    Visuals visuals;
    if (TextField(ctx.data, "clanId", clanId) != Given::Valid || TextField(ctx.data, "name", name) != Given::Valid)
        return RouteReply::Error(kInvalidParameters);
    const Given descriptionGiven = TextField(ctx.data, "description", description);
    const Given visualsGiven = VisualsField(ctx.data, visuals);
    if (descriptionGiven == Given::Invalid || visualsGiven == Given::Invalid) return RouteReply::Error(kInvalidParameters);

    if (!OwnClanId(clanId, ctx.userId) || ClanExists(ctx.db, clanId)) return RouteReply::Error(kInvalidParameters);
    if (ClanOf(ctx.db, ctx.userId) != kNoClan) return RouteReply::Error(kClanAlreadyMember);
    const auto* config = Config(data);
    const std::string resource = config ? config->clan_creation_resource : std::string();
    const long long price = config ? config->clan_creation_resource_amount : 0;
    // Only looks at the balance, so that a shortage is reported ahead of a low level or a bad
    // name. The resource is taken further down, once nothing else can be refused.
    if (price > 0 && UserStore::ResourceAmount(ctx.db, ctx.userId, resource).value_or(0) < price)
        return RouteReply::Error(kClanResourceShort);
    if (MainLevel(ctx.db, ctx.userId) < (config ? config->clan_creation_min_level : 0)) return RouteReply::Error(kClanLevelTooLow);
    // The trimmed name is both measured and stored, so "  ab  " counts as 2 characters and is too
    // short.
    name = Trimmed(name);
    const std::size_t length = CodePoints(name);
    if (length < kNameMin || length > kNameMax || HasControl(name)) return RouteReply::Error(kClanNameInvalid);
    // Compares the lower-cased key, so "Wolves" and "WOLVES" cannot both exist. The UNIQUE
    // constraint on name_key backs this up in the table.
    auto taken = ctx.db.Prepare("SELECT 1 FROM clans WHERE name_key = ?1");
    taken.Bind(1, AsciiLower(name));
    if (taken.Step()) return RouteReply::Error(kClanNameTaken);
    if (CodePoints(description) > kDescriptionMax || !VisualsFit(visuals)) return RouteReply::Error(kInvalidParameters);

    // The last step that can refuse the request, so none of the refusals above costs the user
    // anything.
    if (price > 0 && !UserStore::TrySpend(ctx.db, ctx.userId, resource, price)) return RouteReply::Error(kClanResourceShort);
    auto country = ctx.db.Prepare("SELECT country FROM users WHERE user_id = ?1");
    country.Bind(1, ctx.userId);
    const std::string countryCode = country.Step() ? country.Text(0) : std::string();
    const std::int64_t now = ctx.server.NowSeconds();
    // The member limit is copied from the configuration into the row. JoinClan reads it from
    // there, so a later change of the configuration does not reach existing clans.
    ctx.db.Prepare("INSERT INTO clans (clan_id, name, name_key, description, leader_id, max_members, country_code, created) "
                   "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)")
        .Bind(1, clanId)
        .Bind(2, name)
        .Bind(3, AsciiLower(name))
        .Bind(4, description)
        .Bind(5, ctx.userId)
        .Bind(6, static_cast<std::int64_t>(config ? config->clan_max_members : 0))
        .Bind(7, countryCode)
        .Bind(8, now)
        .Run();
    WriteVisuals(ctx.db, clanId, visuals);
    // The creator is both leader_id in the clan row and its first member; the leader's rights and
    // the succession rely on both.
    AddMember(ctx.db, clanId, ctx.userId, now);
    return WithClans(ctx, {clanId}, true);
}

// The existing membership is tested before the wait, and the wait before the clan itself, so a
// user who must wait gets that answer even for an unknown clan.
RouteReply JoinClan(RouteContext& ctx, const ServerGameData& data)
{
    std::string clanId;
    if (TextField(ctx.data, "clanId", clanId) != Given::Valid) return RouteReply::Error(kInvalidParameters);
    if (ClanOf(ctx.db, ctx.userId) != kNoClan) return RouteReply::Error(kClanAlreadyMember);
    const std::int64_t now = ctx.server.NowSeconds();
    if (RemainingToJoin(ctx.db, ctx.userId, data, now) > 0) return RouteReply::Error(kClanWaitNotOver);
    auto clan = ctx.db.Prepare("SELECT max_members FROM clans WHERE clan_id = ?1");
    clan.Bind(1, clanId);
    if (!clan.Step()) return RouteReply::Error(kClanUnknown);
    // The count is taken before joining: with a limit of 30, the 30th member gets in at 29 and the
    // next is refused at 30.
    if (MemberCount(ctx.db, clanId) >= clan.Int(0)) return RouteReply::Error(kClanFull);
    AddMember(ctx.db, clanId, ctx.userId, now);
    return WithClans(ctx, {clanId}, true);
}

RouteReply LeaveClan(RouteContext& ctx)
{
    std::string clanId;
    if (TextField(ctx.data, "clanId", clanId) != Given::Valid) return RouteReply::Error(kInvalidParameters);
    // A user without a clan has "none" as clan id, so a request naming "none" would match it; the
    // first test refuses that.
    if (clanId == kNoClan || ClanOf(ctx.db, ctx.userId) != clanId) return RouteReply::Error(kClanNotMember);
    RemoveMember(ctx.db, clanId, ctx.userId, "clan_leave_date", ctx.server.NowSeconds());
    return WithClans(ctx, {clanId}, true);
}

RouteReply KickPlayer(RouteContext& ctx)
{
    std::string clanId, memberId;
    if (TextField(ctx.data, "clanId", clanId) != Given::Valid || TextField(ctx.data, "memberId", memberId) != Given::Valid)
        return RouteReply::Error(kInvalidParameters);
    if (clanId == kNoClan || ClanOf(ctx.db, ctx.userId) != clanId) return RouteReply::Error(kClanNotMember);
    // A leader cannot expel himself and gets the same code as a member who is not the leader; he
    // has to use LeaveClan.
    if (Leader(ctx.db, clanId) != ctx.userId || memberId == ctx.userId) return RouteReply::Error(kClanNotLeader);
    // An unknown member id reads as "none" and is refused here as well, since clanId cannot be
    // "none" by now.
    if (ClanOf(ctx.db, memberId) != clanId) return RouteReply::Error(kClanNotMember);
    RemoveMember(ctx.db, clanId, memberId, "clan_expel_date", ctx.server.NowSeconds());
    return WithClans(ctx, {clanId}, false);
}

RouteReply GetClanInfo(RouteContext& ctx)
{
    std::string clanId;
    if (TextField(ctx.data, "clanId", clanId) != Given::Valid) return RouteReply::Error(kInvalidParameters);
    if (!ClanExists(ctx.db, clanId)) return RouteReply::Error(kClanUnknown);
    return WithClans(ctx, {clanId}, false);
}

// The text is matched literally: its own "%", "_" and escape characters cannot widen the pattern.
std::string LikeContaining(const std::string& text)
{
    // The backslash is the escape character named in FindClan's query, so the two must change
    // together. "50%_a" becomes "%50\%\_a%".
    std::string pattern = "%";
    for (char c : text) {
        if (c == '%' || c == '_' || c == '\\') pattern += '\\';
        pattern += c;
    }
    return pattern + "%";
}

// Expects a query whose first column is the clan id. "clanIds" carries the ranking as an array,
// while "clans" holds the records keyed by id.
RouteReply Listed(RouteContext& ctx, Statement& rows)
{
    std::vector<std::string> ids;
    while (rows.Step()) ids.push_back(rows.Text(0));
    RouteReply reply = WithClans(ctx, ids, false);
    reply.fields["clanIds"] = ids;
    return reply;
}

RouteReply FindClan(RouteContext& ctx, const ClanSettings& settings)
{
    std::string text;
    if (TextField(ctx.data, "fuzzyName", text) != Given::Valid) return RouteReply::Error(kInvalidParameters);
    // An empty text would become the pattern "%%", which matches every clan, so it is refused.
    if (text.empty() || CodePoints(text) > kFindTextMax) return RouteReply::Error(kInvalidParameters);
    // The stored key is lower-cased ASCII, so the match ignores ASCII case whatever the pattern engine does.
    auto rows = ctx.db.Prepare("SELECT clan_id FROM clans WHERE name_key LIKE ?1 ESCAPE '\\' ORDER BY name_key, seq LIMIT ?2");
    rows.Bind(1, LikeContaining(AsciiLower(text))).Bind(2, static_cast<std::int64_t>(settings.findResults));
    return Listed(ctx, rows);
}

RouteReply FindSuggestions(RouteContext& ctx, const ClanSettings& settings)
{
    // Offers clans that still have room, leaving out the caller's own; for a user without a clan
    // the "none" bound here excludes no clan. The highest elo total comes first, then the older
    // clan, then the lower seq. COALESCE gives a clan without members a total of 0 instead of
    // NULL.
    auto rows = ctx.db.Prepare(
        "SELECT c.clan_id FROM clans c WHERE c.clan_id <> ?1 "
        "AND (SELECT COUNT(*) FROM clan_members m WHERE m.clan_id = c.clan_id) < c.max_members "
        "ORDER BY (SELECT COALESCE(SUM(u.elo), 0) FROM clan_members m JOIN users u ON u.user_id = m.user_id "
        "          WHERE m.clan_id = c.clan_id) DESC, c.created, c.seq LIMIT ?2");
    rows.Bind(1, ClanOf(ctx.db, ctx.userId)).Bind(2, static_cast<std::int64_t>(settings.suggestions));
    return Listed(ctx, rows);
}

// Either field may be left out, and only those given are written. The clan is taken from the
// caller's user row rather than from the request, so a leader can change no clan but his own.
RouteReply UpdateClanVisuals(RouteContext& ctx)
{
    std::string description;
    Visuals visuals;
    const Given descriptionGiven = TextField(ctx.data, "description", description);
    const Given visualsGiven = VisualsField(ctx.data, visuals);
    if (descriptionGiven == Given::Invalid || visualsGiven == Given::Invalid) return RouteReply::Error(kInvalidParameters);
    const std::string clanId = ClanOf(ctx.db, ctx.userId);
    if (clanId == kNoClan || !ClanExists(ctx.db, clanId)) return RouteReply::Error(kClanNotMember);
    if (Leader(ctx.db, clanId) != ctx.userId) return RouteReply::Error(kClanNotLeader);
    // Fields that were not given are still empty here and pass the limits.
    if (CodePoints(description) > kDescriptionMax || !VisualsFit(visuals)) return RouteReply::Error(kInvalidParameters);
    if (descriptionGiven == Given::Valid)
        ctx.db.Prepare("UPDATE clans SET description = ?2 WHERE clan_id = ?1").Bind(1, clanId).Bind(2, description).Run();
    // Given visuals replace the whole set: an empty object clears it, while null or no field
    // leaves it alone.
    if (visualsGiven == Given::Valid) WriteVisuals(ctx.db, clanId, visuals);
    return WithClans(ctx, {clanId}, false);
}

} // namespace

// Needs the users table to exist and can run only once per database, since creating an existing
// table or column fails. Users already stored start with no clan and zero dates. The primary key
// of clan_members limits a user to one clan.
void MigrateClanTables(Database& db)
{
    db.Exec("CREATE TABLE clans (seq INTEGER PRIMARY KEY AUTOINCREMENT, clan_id TEXT NOT NULL UNIQUE, name TEXT NOT NULL, "
            "name_key TEXT NOT NULL UNIQUE, description TEXT NOT NULL DEFAULT '', leader_id TEXT NOT NULL, "
            "max_members INTEGER NOT NULL, country_code TEXT NOT NULL DEFAULT '', created INTEGER NOT NULL)");
    db.Exec("CREATE TABLE clan_members (user_id TEXT PRIMARY KEY, clan_id TEXT NOT NULL, joined INTEGER NOT NULL)");
    db.Exec("CREATE INDEX clan_members_clan ON clan_members (clan_id)");
    db.Exec("CREATE TABLE clan_visuals (clan_id TEXT NOT NULL, vkey TEXT NOT NULL, value TEXT NOT NULL, "
            "PRIMARY KEY (clan_id, vkey))");
    db.Exec("ALTER TABLE users ADD COLUMN clan_id TEXT NOT NULL DEFAULT 'none'");
    db.Exec("ALTER TABLE users ADD COLUMN clan_leave_date INTEGER NOT NULL DEFAULT 0");
    db.Exec("ALTER TABLE users ADD COLUMN clan_expel_date INTEGER NOT NULL DEFAULT 0");
    db.Exec("ALTER TABLE users ADD COLUMN country TEXT NOT NULL DEFAULT ''");
}

ClanSettings ReadClanSettings(const std::string& contentRoot)
{
    ClanSettings settings;
    if (contentRoot.empty()) return settings;
    std::ifstream in(contentRoot + "/config/LocalServerSettings.json");
    if (!in) return settings;
    // Parsing without exceptions gives a discarded value for bad text; it is not an object, so the
    // defaults are returned.
    const auto parsed = json::parse(in, nullptr, false);
    if (!parsed.is_object()) return settings;
    auto clans = parsed.find("clans");
    if (clans == parsed.end() || !clans->is_object()) return settings;
    settings.findResults = SettingInt(*clans, "findResults", settings.findResults, 0, 1000);
    settings.suggestions = SettingInt(*clans, "suggestions", settings.suggestions, 0, 1000);
    return settings;
}

// The LEFT JOIN still gives a row for a user without a clan, with a NULL name. A clan id that
// matches no clan is also reported as "none". For an unknown user the player object is left
// unchanged.
void AddClanFields(Database& db, const std::string& userId, ordered_json& player)
{
    auto user = db.Prepare("SELECT u.clan_id, c.name, u.clan_leave_date, u.clan_expel_date FROM users u "
                           "LEFT JOIN clans c ON c.clan_id = u.clan_id WHERE u.user_id = ?1");
    user.Bind(1, userId);
    if (!user.Step()) return;
    const std::string clanId = user.Text(0);
    const bool inClan = clanId != kNoClan && !user.IsNull(1);
    player["clanId"] = inClan ? clanId : std::string(kNoClan);
    player["clanName"] = inClan ? user.Text(1) : std::string();
    player["clanVisuals"] = inClan ? VisualsJson(db, clanId) : ordered_json::object();
    player["clanLeaveDate"] = user.Int(2);
    player["clanExpelDate"] = user.Int(3);
}

void RegisterClanRoutes(LocalServer& server, std::shared_ptr<ServerGameData> data)
{
    // Read once at registration, so a change to the settings file has no effect on routes already
    // added. The search handlers share this copy, and each lambda holds its own pointer to keep it
    // alive.
    const auto settings = std::make_shared<ClanSettings>(ReadClanSettings(server.Options().contentRoot));
    server.AddRoute({"Clan/CreateClan", true, {}, [data](RouteContext& ctx) { return CreateClan(ctx, *data); }});
    server.AddRoute({"Clan/JoinClan", true, {}, [data](RouteContext& ctx) { return JoinClan(ctx, *data); }});
    server.AddRoute({"Clan/LeaveClan", true, {}, LeaveClan});
    server.AddRoute({"Clan/KickPlayer", true, {}, KickPlayer});
    server.AddRoute({"Clan/GetClanInfo", true, {}, GetClanInfo});
    server.AddRoute({"Clan/FindClan", true, {}, [settings](RouteContext& ctx) { return FindClan(ctx, *settings); }});
    server.AddRoute({"Clan/FindSuggestions", true, {}, [settings](RouteContext& ctx) { return FindSuggestions(ctx, *settings); }});
    server.AddRoute({"Clan/UpdateClanVisuals", true, {}, UpdateClanVisuals});
}

} // namespace localserver

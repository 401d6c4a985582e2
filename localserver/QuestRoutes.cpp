/*
 * Hands out quest groups, measures quest goals against what the server stores, pays out claimed
 * quests and keeps each user's statistics. QuestStore::Assign stores the groups whose dates
 * include the current time together with their quests, then flags the server-resolved quests whose
 * goals are met; AddRecords afterwards reads the stored rows into a reply. Quests/Refresh runs
 * these two in that order, as a login does. Claim works on the same rows: it adds the rewards,
 * marks the quest claimed and takes it off its group's list. Groups and quests are stored as JSON
 * texts in tables that MigrateQuestTables must have created first.
 */
#include "localserver/QuestRoutes.h"

#include "localserver/FrameworkStore.h"
#include "localserver/LocalServer.h"
#include "localserver/ServerGameData.h"
#include "localserver/UserStore.h"
#include "platform/engine/Log.h"
#include "server/gamedata/GameStaticModel.h"
#include "server/gamedata/QuestEnums.h"

#include <algorithm>
#include <vector>

namespace localserver {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;
using platform::engine::Log;

constexpr int kQuestUnknown = 1100;
constexpr int kQuestNotCompleted = 1101;
constexpr int kQuestClaimed = 1103;

// Broken JSON and JSON that is not an object both come back as a null value, so callers need just
// one is_object() test.
ordered_json Parsed(const std::string& text)
{
    auto record = ordered_json::parse(text, nullptr, false);
    return record.is_object() ? record : ordered_json();
}

// Missing progress, a level that is not a whole number and a negative level all read as 0.
long long ProgressLevel(Database& db, const std::string& user, const std::string& id)
{
    const auto progress = UserStore::Progress(db, user);
    auto it = progress.find(id);
    if (it == progress.end() || !it->is_object()) return 0;
    auto level = it->find("currentLevel");
    if (level == it->end() || !level->is_number_integer()) return 0;
    return std::max<long long>(0, level->get<long long>());
}

// Over the records of a stored map whose "templateId" is `templateId`: the highest level plus 1, 0 with none.
long long HighestLevel(Database& db, const std::string& user, const char* map, const std::string& templateId)
{
    long long best = 0;
    for (const auto& [id, text] : FrameworkStore::List(db, user, map)) {
        const auto record = Parsed(text);
        if (!record.is_object() || record.value("templateId", std::string()) != templateId) continue;
        const auto level = record.find("level");
        // A record without a level counts as level 0 and so gives 1, which keeps 0 for "holds
        // none". Levels 0 and 2 give 3.
        const long long value = level != record.end() && level->is_number_integer() ? level->get<long long>() : 0;
        best = std::max(best, value + 1);
    }
    return best;
}

// The position, from 0, of the arena whose range holds the user's elo; the minimum belongs to the
// range and the maximum does not. With ranges 0-100 and 100-200, an elo of 100 gives 1. An elo
// outside all ranges gives 0, like the first arena, and where ranges overlap the last match wins.
// The index also advances past an id without an arena, so positions stay those of the list.
long long ArenaIndex(Database& db, ServerGameData& data, const std::string& user)
{
    auto stmt = db.Prepare("SELECT elo FROM users WHERE user_id = ?1");
    stmt.Bind(1, user);
    const long long elo = stmt.Step() ? stmt.Int(0) : 0;
    long long index = 0, found = 0;
    for (const auto& id : data.Static()->Arenas()) {
        if (auto arena = data.Static()->GetArena(id); arena && arena->min_elo <= elo && arena->max_elo > elo) found = index;
        ++index;
    }
    return found;
}

// No row and an unreadable record both give none. `group` is filled as soon as the row exists,
// even if its record is then found unreadable.
std::optional<ordered_json> QuestRecord(Database& db, const std::string& user, const std::string& questId, std::string* group = nullptr)
{
    auto stmt = db.Prepare("SELECT record, group_id FROM user_quests WHERE user_id = ?1 AND quest_id = ?2");
    stmt.Bind(1, user).Bind(2, questId);
    if (!stmt.Step()) return std::nullopt;
    if (group) *group = stmt.Text(1);
    auto record = Parsed(stmt.Text(0));
    if (!record.is_object()) return std::nullopt;
    return record;
}

// The same measures the client's quest system reads, over what the server holds; none for a check type that is
// never met.
std::optional<long long> Measure(Database& db, ServerGameData& data, const std::string& user, const std::string& check,
                                 const std::string& parameter)
{
    if (check == "CHECK_RESOURCE_AMOUNT") return UserStore::ResourceAmount(db, user, parameter).value_or(0);
    // The collected total is kept as a progress entry of its own: parameter "WOOD" reads the level
    // of "WOOD_COLLECTED".
    if (check == "CHECK_RESOURCE_COLLECTION_AMOUNT") return ProgressLevel(db, user, parameter + "_COLLECTED");
    if (check == "CHECK_PROGRESS_AMOUNT") return ProgressLevel(db, user, parameter);
    if (check == "CHECK_BUILDING_LEVEL") return HighestLevel(db, user, "buildings", parameter);
    if (check == "CHECK_CHARACTER_LEVEL") return HighestLevel(db, user, "characters", parameter);
    if (check == "CHECK_ITEM_QUANTITY") {
        // Counts stored records, not an amount inside them: two item records with this template
        // give 2.
        long long count = 0;
        for (const auto& [id, text] : FrameworkStore::List(db, user, "items"))
            if (const auto record = Parsed(text); record.is_object() && record.value("templateId", std::string()) == parameter) ++count;
        return count;
    }
    if (check == "CHECK_STATISTIC") return StatisticsStore::Get(db, user, parameter).value_or(0);
    if (check == "CHECK_ARENA_LEVEL") return ArenaIndex(db, data, user);
    // A claimed quest keeps its row and its flag, so it still counts as completed here.
    if (check == "CHECK_QUEST_COMPLETED") {
        const auto quest = QuestRecord(db, user, parameter);
        return quest && quest->value("is_completed", false) ? 1 : 0;
    }
    return std::nullopt;
}

// The goal lists run in parallel by index. A missing parameter reads as an empty text and a
// missing target as 0, and a quest without goals is met at once. All goals must pass: with targets
// 3 and 5, measures of 3 and 4 are not enough.
bool GoalsMet(Database& db, ServerGameData& data, const std::string& user, const server::gamedata::QuestStaticModel& quest)
{
    for (std::size_t i = 0; i < quest.goal_check.size(); ++i) {
        const std::string parameter = i < quest.goal_parameter.size() ? quest.goal_parameter[i] : std::string();
        const long long target = i < quest.goal_value.size() ? quest.goal_value[i] : 0;
        const auto measure = Measure(db, data, user, quest.goal_check[i], parameter);
        if (!measure || *measure < target) return false;
    }
    return true;
}

// For a quest that is already stored, just the record changes: `group` is ignored and the row
// keeps its first group and its seq, and with it its place in the delivery order.
void PutQuest(Database& db, const std::string& user, const std::string& questId, const std::string& group,
              const ordered_json& record)
{
    db.Prepare("INSERT INTO user_quests (user_id, quest_id, group_id, record) VALUES (?1, ?2, ?3, ?4) "
               "ON CONFLICT(user_id, quest_id) DO UPDATE SET record = excluded.record")
        .Bind(1, user)
        .Bind(2, questId)
        .Bind(3, group)
        .Bind(4, record.dump())
        .Run();
}

void PutGroup(Database& db, const std::string& user, const std::string& groupId, const ordered_json& record)
{
    // Updates in place on a conflict. An INSERT OR REPLACE would delete the row and insert it with
    // a new seq, moving the group to the end of the order.
    db.Prepare("INSERT INTO user_quest_groups (user_id, group_id, record) VALUES (?1, ?2, ?3) "
               "ON CONFLICT(user_id, group_id) DO UPDATE SET record = excluded.record")
        .Bind(1, user)
        .Bind(2, groupId)
        .Bind(3, record.dump())
        .Run();
}

// An unreadable record reads as no group, so Assign builds the group anew and PutGroup overwrites
// the bad row.
std::optional<ordered_json> GroupRecord(Database& db, const std::string& user, const std::string& groupId)
{
    auto stmt = db.Prepare("SELECT record FROM user_quest_groups WHERE user_id = ?1 AND group_id = ?2");
    stmt.Bind(1, user).Bind(2, groupId);
    if (!stmt.Step()) return std::nullopt;
    auto record = Parsed(stmt.Text(0));
    if (!record.is_object()) return std::nullopt;
    return record;
}

ordered_json NewQuest(Database& db, ServerGameData& data, const std::string& user,
                      const server::gamedata::QuestStaticModel& quest, std::int64_t now)
{
    ordered_json starts = ordered_json::array();
    ordered_json completed = ordered_json::array();
    for (std::size_t i = 0; i < quest.goal_check.size(); ++i) {
        long long start = 0;
        const std::string context = i < quest.goal_context.size() ? quest.goal_context[i] : std::string();
        // A LOCAL goal notes the measure at the moment the quest is handed out: a user who holds
        // 40 of the resource gets a start amount of 40. Other goals, and checks Measure does not
        // know, start at 0.
        if (server::gamedata::ParseContext(context) == server::gamedata::EContext::LOCAL) {
            const std::string parameter = i < quest.goal_parameter.size() ? quest.goal_parameter[i] : std::string();
            start = Measure(db, data, user, quest.goal_check[i], parameter).value_or(0);
        }
        starts.push_back(start);
        completed.push_back(false);
    }
    ordered_json record = ordered_json::object();
    // Both ids are the same at creation, but the definition is later looked up by "template_id",
    // so that key must stay in the record.
    record["id"] = quest.id;
    record["template_id"] = quest.id;
    record["start_time"] = now;
    record["progress"] = ordered_json::array();
    record["visual_progress"] = ordered_json::array();
    record["goal_start_amount"] = std::move(starts);
    record["goal_completed"] = std::move(completed);
    record["is_completed"] = false;
    record["is_claimed"] = false;
    return record;
}

// Goes through the quests in the order they were handed out and reads each record afresh. A quest
// flagged early in the pass therefore already counts for a later one that checks its completion;
// the other way round, it takes another pass.
void FlagServerQuests(Database& db, ServerGameData& data, const std::string& user)
{
    // The ids are collected first, so that the reading is over before PutQuest writes to the same
    // table.
    std::vector<std::pair<std::string, std::string>> open;
    auto rows = db.Prepare("SELECT quest_id, group_id FROM user_quests WHERE user_id = ?1 ORDER BY seq");
    rows.Bind(1, user);
    while (rows.Step()) open.emplace_back(rows.Text(0), rows.Text(1));
    for (const auto& [questId, group] : open) {
        auto record = QuestRecord(db, user, questId);
        // Completion sticks: a flagged quest is not measured again, so spending the resource
        // afterwards does not undo it.
        if (!record || record->value("is_completed", false) || record->value("is_claimed", false)) continue;
        const auto quest = data.Static()->GetQuest(record->value("template_id", std::string()));
        if (!quest || !quest->resolved_at_server || !GoalsMet(db, data, user, *quest)) continue;
        (*record)["is_completed"] = true;
        (*record)["goal_completed"] = ordered_json(std::vector<bool>(quest->goal_check.size(), true));
        PutQuest(db, user, questId, group, *record);
    }
}

// `ok` is set to false on failure and otherwise left alone, so one flag can cover several calls in
// a row. An empty text is accepted.
std::string QuestText(const json& data, const char* key, bool& ok)
{
    auto it = data.find(key);
    if (it == data.end() || !it->is_string()) {
        ok = false;
        return {};
    }
    return it->get<std::string>();
}

RouteReply Refresh(RouteContext& ctx, ServerGameData& data)
{
    // Assigning first lets this same reply show newly due groups and quests that have just been
    // completed.
    QuestStore::Assign(ctx.db, data, ctx.userId, ctx.server.NowSeconds());
    RouteReply reply;
    reply.fields["player"] = UserStore::PlayerJson(ctx.db, ctx.userId);
    ordered_json dynamicData = ordered_json::object();
    dynamicData["progress"] = UserStore::Progress(ctx.db, ctx.userId);
    QuestStore::AddRecords(ctx.db, ctx.userId, dynamicData);
    reply.fields["dynamicData"] = std::move(dynamicData);
    return reply;
}

// Goals are not measured here. The claim relies on the flag from the last Assign, so a
// server-resolved quest whose goal was met since then is refused as not completed until a refresh
// or a login has flagged it.
RouteReply Claim(RouteContext& ctx, ServerGameData& data)
{
    bool ok = true;
    const std::string groupId = QuestText(ctx.data, "quest_group", ok);
    const std::string questId = QuestText(ctx.data, "quest_id", ok);
    if (!ok) return RouteReply::Error(kInvalidParameters);
    auto group = GroupRecord(ctx.db, ctx.userId, groupId);
    std::string questGroup;
    auto quest = QuestRecord(ctx.db, ctx.userId, questId, &questGroup);
    // Another user's group or quest reads exactly as one that does not exist.
    if (!group || !quest || questGroup != groupId) return RouteReply::Error(kQuestUnknown);
    if (quest->value("is_claimed", false)) return RouteReply::Error(kQuestClaimed);
    // A quest whose template is gone from the game data can still be claimed; it pays nothing and
    // skips the completion test.
    const auto definition = data.Static()->GetQuest(quest->value("template_id", std::string()));
    if (!definition) Log::Error("#LocalServer# quest " + questId + " has no template; it is claimed without rewards");
    if (definition && definition->resolved_at_server && !quest->value("is_completed", false))
        return RouteReply::Error(kQuestNotCompleted);

    if (definition)
        for (std::size_t i = 0; i < definition->reward_resource.size(); ++i) {
            const std::string& resource = definition->reward_resource[i];
            // A reward without a matching amount counts as 0.
            const long long amount = i < definition->reward_amount.size() ? definition->reward_amount[i] : 0;
            // As the client does: a resource the user does not hold is not added.
            if (UserStore::ResourceAmount(ctx.db, ctx.userId, resource)) UserStore::AddResource(ctx.db, ctx.userId, resource, amount);
        }
    (*quest)["is_claimed"] = true;
    // The row is kept and marked, not deleted. It is what refuses a second claim and keeps Assign
    // from handing the quest out again.
    PutQuest(ctx.db, ctx.userId, questId, groupId, *quest);
    // Claiming "q1" from ["q1", "q2"] leaves ["q2"]. After the last claim the list is empty but
    // the group's row stays, so Assign does not give the group out again.
    ordered_json remaining = ordered_json::array();
    if (auto list = group->find("quests"); list != group->end() && list->is_array())
        for (const auto& id : *list)
            if (!(id.is_string() && id.get<std::string>() == questId)) remaining.push_back(id);
    (*group)["quests"] = remaining;
    PutGroup(ctx.db, ctx.userId, groupId, *group);

    // Just the quests still on the list are sent, which leaves out the one claimed now, in line
    // with AddRecords.
    ordered_json quests = ordered_json::object();
    for (const auto& id : remaining)
        if (id.is_string())
            if (auto record = QuestRecord(ctx.db, ctx.userId, id.get<std::string>())) quests[id.get<std::string>()] = std::move(*record);
    RouteReply reply;
    reply.fields["player"] = UserStore::PlayerJson(ctx.db, ctx.userId);
    reply.fields["dynamicData"] = ordered_json{{"questGroups", ordered_json{{groupId, *group}}}, {"quests", std::move(quests)}};
    reply.fields["questGachaReward"] = ordered_json{{"gacha", ordered_json::array()}};
    return reply;
}

} // namespace

// Plain CREATE TABLE fails when the table exists, so this runs once per database. The UNIQUE pairs
// are more than a check: SQLite rejects the ON CONFLICT clauses used in this code without a
// matching unique constraint. `seq` records the order of insertion, which the listings sort by.
void MigrateQuestTables(Database& db)
{
    db.Exec("CREATE TABLE user_quest_groups (seq INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL, "
            "group_id TEXT NOT NULL, record TEXT NOT NULL, UNIQUE (user_id, group_id))");
    db.Exec("CREATE TABLE user_quests (seq INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL, "
            "quest_id TEXT NOT NULL, group_id TEXT NOT NULL, record TEXT NOT NULL, UNIQUE (user_id, quest_id))");
    db.Exec("CREATE TABLE user_statistics (seq INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL, "
            "stat_id TEXT NOT NULL, int_value INTEGER NOT NULL, string_value TEXT NOT NULL DEFAULT '', "
            "UNIQUE (user_id, stat_id))");
}

// Replaces both stored values instead of adding to them; a repeated id keeps its place in the
// order.
void StatisticsStore::Set(Database& db, const std::string& userId, const std::string& id, std::int64_t intValue,
                          const std::string& stringValue)
{
    auto lock = db.Lock();
    db.Prepare("INSERT INTO user_statistics (user_id, stat_id, int_value, string_value) VALUES (?1, ?2, ?3, ?4) "
               "ON CONFLICT(user_id, stat_id) DO UPDATE SET int_value = excluded.int_value, string_value = excluded.string_value")
        .Bind(1, userId)
        .Bind(2, id)
        .Bind(3, intValue)
        .Bind(4, stringValue)
        .Run();
}

// None means the statistic was not set, which differs from a stored 0; Measure treats the two
// alike.
std::optional<std::int64_t> StatisticsStore::Get(Database& db, const std::string& userId, const std::string& id)
{
    auto lock = db.Lock();
    auto stmt = db.Prepare("SELECT int_value FROM user_statistics WHERE user_id = ?1 AND stat_id = ?2");
    stmt.Bind(1, userId).Bind(2, id);
    if (!stmt.Step()) return std::nullopt;
    return stmt.Int(0);
}

ordered_json StatisticsStore::Records(Database& db, const std::string& userId)
{
    auto lock = db.Lock();
    ordered_json records = ordered_json::object();
    auto rows = db.Prepare("SELECT stat_id, int_value, string_value FROM user_statistics WHERE user_id = ?1 ORDER BY seq");
    rows.Bind(1, userId);
    while (rows.Step())
        records[rows.Text(0)] = ordered_json{{"id", rows.Text(0)}, {"int_value", rows.Int(1)}, {"string_value", rows.Text(2)}};
    return records;
}

void QuestStore::Assign(Database& db, ServerGameData& data, const std::string& userId, std::int64_t now)
{
    // One transaction for quests, groups and flags. If the work stopped halfway and a group's row
    // remained without its quests, the test for an existing group would keep them from being
    // handed out later.
    db.Transaction([&] {
        auto& statics = *data.Static();
        for (const auto& groupId : statics.QuestGroups()) {
            const auto group = statics.GetQuestGroup(groupId);
            // Both ends belong to the window: with start 100 and end 200, a user still gets the
            // group at 200.
            if (!group || group->start_date > now || now > group->end_date) continue;
            // A group the user already has is left alone. This keeps claimed quests off its list,
            // and it also means that a later change to the group's quests in the bundle does not
            // reach this user.
            if (GroupRecord(db, userId, groupId)) continue;
            ordered_json ids = ordered_json::array();
            for (const auto& questId : group->quests) {
                const auto quest = statics.GetQuest(questId);
                // The rest of the group is still handed out and stored without the unknown quest.
                if (!quest) {
                    Log::Error("#LocalServer# quest group " + groupId + " names quest " + questId + ", which the bundle lacks");
                    continue;
                }
                ids.push_back(questId);
                // A quest the user already has is listed in this group too, but its row, with its
                // progress and its first group, stays as it is.
                if (QuestRecord(db, userId, questId)) continue;
                PutQuest(db, userId, questId, groupId, NewQuest(db, data, userId, *quest, now));
            }
            PutGroup(db, userId, groupId,
                     ordered_json{{"id", groupId}, {"template_id", groupId}, {"start_date", group->start_date},
                                  {"end_date", group->end_date}, {"quests", std::move(ids)}});
        }
        // Runs even when no group is new, so it also covers quests from earlier calls. A quest
        // whose goals are already met when it is handed out is completed at once.
        FlagServerQuests(db, data, userId);
    });
}

void QuestStore::AddRecords(Database& db, const std::string& userId, ordered_json& dynamicData)
{
    // StatisticsStore::Records takes the lock again while it is held here, so this code relies on
    // Lock() nesting within one thread.
    auto lock = db.Lock();
    ordered_json groups = ordered_json::object();
    auto groupRows = db.Prepare("SELECT group_id, record FROM user_quest_groups WHERE user_id = ?1 ORDER BY seq");
    groupRows.Bind(1, userId);
    while (groupRows.Step())
        if (auto record = Parsed(groupRows.Text(1)); record.is_object()) groups[groupRows.Text(0)] = std::move(record);
    ordered_json quests = ordered_json::object();
    auto questRows = db.Prepare("SELECT quest_id, record FROM user_quests WHERE user_id = ?1 ORDER BY seq");
    questRows.Bind(1, userId);
    while (questRows.Step()) {
        auto record = Parsed(questRows.Text(1));
        if (!record.is_object()) {
            Log::Error("#LocalServer# a stored quest is not JSON; it is left out");
            continue;
        }
        // A claimed quest has left its group; delivering it again would bring it back to the client.
        if (record.value("is_claimed", false)) continue;
        quests[questRows.Text(0)] = std::move(record);
    }
    // The three keys are set even when there is nothing to send, and replace entries of the same
    // name in `dynamicData`.
    dynamicData["questGroups"] = std::move(groups);
    dynamicData["quests"] = std::move(quests);
    dynamicData["statistics"] = StatisticsStore::Records(db, userId);
}

// QuestRecord takes no lock of its own, so this function and Group below take it for their
// callers.
std::optional<ordered_json> QuestStore::Quest(Database& db, const std::string& userId, const std::string& questId)
{
    auto lock = db.Lock();
    return QuestRecord(db, userId, questId);
}

std::optional<ordered_json> QuestStore::Group(Database& db, const std::string& userId, const std::string& groupId)
{
    auto lock = db.Lock();
    return GroupRecord(db, userId, groupId);
}

// Both handlers dereference `data`, so it must not be null, unlike in RegisterLoginRoutes.
void RegisterQuestRoutes(LocalServer& server, std::shared_ptr<ServerGameData> data)
{
    server.AddRoute({"Quests/Refresh", true, {}, [data](RouteContext& ctx) { return Refresh(ctx, *data); }});
    server.AddRoute({"Quests/Claim", true, {}, [data](RouteContext& ctx) { return Claim(ctx, *data); }});
}

} // namespace localserver

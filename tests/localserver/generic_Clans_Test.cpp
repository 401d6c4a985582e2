// The clan routes: each check in its order with its code, the waits after leaving or being expelled on the
// server's clock, complete clan records, literal name search, and nothing done for anyone but the session's user.
#include "tests/localserver/generic_Support.h"

#include <functional>

namespace {

using namespace generictest;
using nlohmann::json;
using nlohmann::ordered_json;

// The fixture's three players differ only in level: al and cy stand at level 3 and bo at level 1,
// each with 150 gems. Every test starts from these amounts, so a figure such as 50 gems left after
// a creation is counted from here. Each pair of strings holds a user's id and that user's session.
class ClanRoutes : public GenericRoutes {
protected:
    void SetUp() override
    {
        GenericRoutes::SetUp();
        std::tie(al, alS) = Player("al", 3, 150);
        std::tie(bo, boS) = Player("bo", 1, 150);
        std::tie(cy, cyS) = Player("cy", 3, 150);
    }
    // Gems and level are written straight to the stores, so no route has to work before a player
    // is ready. The returned pair is the id first and the session second, the order the std::tie
    // calls in SetUp rely on.
    std::pair<std::string, std::string> Player(const std::string& nick, int level, long long gems)
    {
        auto user = NewUser(nick);
        localserver::UserStore::SetResource(server->Db(), user.first, "gems", gems);
        SetLevel(user.first, level);
        return user;
    }
    void SetLevel(const std::string& user, int level)
    {
        // The level is kept inside the JSON text of the user's MAIN_PLAYER character. A second
        // call must replace the first: the creation test sets al to 1 and then to 3, and later
        // expects level 3 in the roster.
        localserver::FrameworkStore::Put(server->Db(), user, "characters", "MAIN_PLAYER",
                                         json{{"id", "MAIN_PLAYER-" + user}, {"level", level}}.dump());
    }
    // The clan id is built from the user and always ends in _1, so each test can work out the id
    // of a clan made here. The extra object is taken by value and its clanId and name are
    // overwritten, which leaves the caller's copy alone.
    Reply Create(const std::string& user, const std::string& session, const std::string& name, json extra = json::object())
    {
        extra["clanId"] = "CLAN_" + user + "_1";
        extra["name"] = name;
        return Post("Clan/CreateClan", extra, session);
    }
    Reply Join(const std::string& session, const std::string& clan) { return Post("Clan/JoinClan", {{"clanId", clan}}, session); }
    // The reply is const, so these are const lookups, which nlohmann defines only for keys that
    // exist. Call it only on a reply that delivers this clan; to test for absence use contains, as
    // the last-member check does.
    ordered_json Clan(const Reply& reply, const std::string& id) { return reply.body["dynamicData"]["clans"][id]; }
    // Reads the player from the database instead of from a reply, so the checks see what was
    // stored.
    ordered_json PlayerOf(const std::string& user) { return localserver::UserStore::PlayerJson(server->Db(), user); }

    std::string al, alS, bo, boS, cy, cyS;
};

// One user, al, sends every row of the table. Where a request has two faults, the code that comes
// back shows which check runs first.
TEST_F(ClanRoutes, CreationChecksComeInTheirOrderAndTheFirstFailureGivesTheCode)
{
    // prepare changes the stored state just before the row's request is sent, and the change stays
    // in force for the rows after it.
    struct Case {
        const char* what;
        std::function<void()> prepare;
        json data;
        std::pair<int, int> codes;
    };
    // An accepted id is CLAN_, the caller's own user id, an underscore and digits. The rows with
    // bo's id and with nothing after the last underscore break one part each, and both give code
    // 11.
    const std::string own = "CLAN_" + al + "_7";
    // The rows build on each other and must stay in order. Lengths sit just past what is accepted:
    // "  ab  " is six characters but two once trimmed, and the others are 25 for a name, 257 for a
    // description and 65 for a visual. After the clan is made, a fresh id gives 1705 while the
    // used id gives 11, so the id is checked before membership.
    const Case cases[] = {
        {"no name", [] {}, {{"clanId", own}}, {2, 11}},
        {"name not text", [] {}, {{"clanId", own}, {"name", 5}}, {2, 11}},
        {"another user's id form", [] {}, {{"clanId", "CLAN_" + bo + "_7"}, {"name", "Embers"}}, {2, 11}},
        {"id without digits", [] {}, {{"clanId", "CLAN_" + al + "_"}, {"name", "Embers"}}, {2, 11}},
        {"resource short before the level", [&] {
             // Both conditions fail here: 99 gems is one short of the price of 100, and level 1 is
             // too low. Code 1704 instead of 1703 shows that the price is checked first. The next
             // row restores only the gems, which brings out 1703.
             localserver::UserStore::SetResource(server->Db(), al, "gems", 99);
             SetLevel(al, 1);
         }, {{"clanId", own}, {"name", "Embers"}}, {2, 1704}},
        {"level under the minimum", [&] { localserver::UserStore::SetResource(server->Db(), al, "gems", 150); },
         {{"clanId", own}, {"name", "Embers"}}, {2, 1703}},
        {"name too short once trimmed", [&] { SetLevel(al, 3); }, {{"clanId", own}, {"name", "  ab  "}}, {2, 1701}},
        {"name too long", [] {}, {{"clanId", own}, {"name", std::string(25, 'x')}}, {2, 1701}},
        {"control character", [] {}, {{"clanId", own}, {"name", "Em\tbers"}}, {2, 1701}},
        {"description too long", [] {}, {{"clanId", own}, {"name", "Embers"}, {"description", std::string(257, 'd')}}, {2, 11}},
        {"visual too long", [] {}, {{"clanId", own}, {"name", "Embers"}, {"visuals", {{"flag", std::string(65, 'v')}}}}, {2, 11}},
        {"made", [] {}, {{"clanId", own}, {"name", " Embers "}, {"description", "hot"}, {"visuals", {{"flag", "red"}}}}, Ok()},
        {"already in a clan", [] {}, {{"clanId", "CLAN_" + al + "_8"}, {"name", "Other"}}, {2, 1705}},
        {"id taken", [] {}, {{"clanId", own}, {"name", "Other"}}, {2, 11}},
    };
    // A failure is reported with the row's label and the loop goes on, so one run shows each row
    // that differs.
    for (const auto& c : cases) {
        c.prepare();
        EXPECT_EQ(Post("Clan/CreateClan", c.data, alS).Codes(), c.codes) << c.what;
    }
    // Only the accepted request was charged: 150 - 100 = 50. A charge on any refused row after the
    // gems were reset to 150 would show here.
    EXPECT_EQ(Amount(al, "gems"), 50);
    // Names are unique whatever their ASCII case.
    EXPECT_EQ(Create(cy, cyS, "EMBERS").Codes(), std::make_pair(2, 1702));
    // The name clash is found before anything is taken, so cy keeps all 150 gems.
    EXPECT_EQ(Amount(cy, "gems"), 150);

    // bo belongs to no clan, so this also shows that an outsider can read a clan's full record.
    const auto clan = Clan(Post("Clan/GetClanInfo", {{"clanId", own}}, boS), own);
    // The name was sent as " Embers " and is stored trimmed.
    EXPECT_EQ(clan["name"], "Embers");
    EXPECT_EQ(clan["leaderId"], al);
    // The capacity of two is what lets the other tests fill a clan with a single join.
    EXPECT_EQ(clan["maxMembers"], 2);
    EXPECT_EQ(clan["membersCount"], 1);
    EXPECT_EQ(clan["description"], "hot");
    EXPECT_EQ(clan["visuals"], (ordered_json{{"flag", "red"}}));
    // The whole member entry is compared, so an added or missing field fails. Level 3 comes from
    // the character record that SetLevel wrote.
    EXPECT_EQ(clan["members"][al], (ordered_json{{"id", al}, {"nick", "al"}, {"elo", 0}, {"level", 3}}));
    // ordered_json keeps insertion order, so collecting the keys into a vector checks both which
    // fields are sent and their sequence.
    std::vector<std::string> keys;
    for (const auto& [k, v] : clan.items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "name", "description", "leaderId", "members", "visuals", "score",
                                              "maxMembers", "countryCode", "membersCount"}));
    // The clan's id, name and visuals are also readable on the player record, and have to agree
    // with the clan just made.
    const auto player = PlayerOf(al);
    EXPECT_EQ(player["clanId"], own);
    EXPECT_EQ(player["clanName"], "Embers");
    EXPECT_EQ(player["clanVisuals"], (ordered_json{{"flag", "red"}}));
    // A player without a clan has the text "none" here, not null or an empty string.
    EXPECT_EQ(PlayerOf(bo)["clanId"], "none");
}

TEST_F(ClanRoutes, JoiningLeavingAndKickingFollowTheRosterAndTheWaits)
{
    const std::string clan = "CLAN_" + al + "_1";
    ASSERT_EQ(Create(al, alS, "Embers").Codes(), Ok());
    // The request is a function, so it runs when the loop reaches its row and not while the table
    // is being built. Rows that move the clock or depend on an earlier join need this.
    struct Step {
        const char* what;
        std::function<Reply()> request;
        std::pair<int, int> codes;
    };
    // al and bo fill the two places, so cy meets 1710. For kicks, 1707 means that the caller or
    // the target is not a member, and 1708 that the caller is not the leader or names himself. The
    // wait runs from the expulsion: 86,399 seconds later the join is still refused, and at exactly
    // 86,400 it is allowed.
    const Step steps[] = {
        {"unknown clan", [&] { return Join(boS, "CLAN_nobody_1"); }, {2, 1709}},
        {"bo joins", [&] { return Join(boS, clan); }, Ok()},
        {"in a clan already", [&] { return Join(boS, clan); }, {2, 1705}},
        {"full", [&] { return Join(cyS, clan); }, {2, 1710}},
        {"kick by a member who is not leader", [&] { return Post("Clan/KickPlayer", {{"clanId", clan}, {"memberId", al}}, boS); }, {2, 1708}},
        {"kick by an outsider", [&] { return Post("Clan/KickPlayer", {{"clanId", clan}, {"memberId", bo}}, cyS); }, {2, 1707}},
        {"the leader kicks himself", [&] { return Post("Clan/KickPlayer", {{"clanId", clan}, {"memberId", al}}, alS); }, {2, 1708}},
        {"kick of a non-member", [&] { return Post("Clan/KickPlayer", {{"clanId", clan}, {"memberId", cy}}, alS); }, {2, 1707}},
        {"al kicks bo", [&] { return Post("Clan/KickPlayer", {{"clanId", clan}, {"memberId", bo}}, alS); }, Ok()},
        {"bo re-joins at once", [&] { return Join(boS, clan); }, {2, 1706}},
        {"one second before the day is over", [&] { now += 86400 - 1; return Join(boS, clan); }, {2, 1706}},
        {"a day after", [&] { now += 1; return Join(boS, clan); }, Ok()},
        {"leaving another clan", [&] { return Post("Clan/LeaveClan", {{"clanId", "CLAN_x_1"}}, boS); }, {2, 1707}},
        {"al leaves", [&] { return Post("Clan/LeaveClan", {{"clanId", clan}}, alS); }, Ok()},
    };
    for (const auto& s : steps) EXPECT_EQ(s.request().Codes(), s.codes) << s.what;

    // By now al has left and bo is the only member, so the lead must have passed to bo. cy, who
    // never got in, does the reading.
    const auto afterLeave = Clan(Post("Clan/GetClanInfo", {{"clanId", clan}}, cyS), clan);
    EXPECT_EQ(afterLeave["leaderId"], bo) << "the earliest-joined member leads";
    EXPECT_EQ(afterLeave["membersCount"], 1);
    // The clock has not moved since al left, so the stored date must equal it exactly.
    EXPECT_EQ(PlayerOf(al)["clanLeaveDate"], now.load());
    // The same wait and code apply to someone who left by choice as to someone who was expelled.
    EXPECT_EQ(Join(alS, clan).Codes(), std::make_pair(2, 1706));

    // The last member takes the clan with him.
    const auto last = Post("Clan/LeaveClan", {{"clanId", clan}}, boS);
    // Leaving succeeds although it ends the clan. The reply no longer carries it, and a later
    // lookup gives 1709, the same code as for an id that never existed.
    EXPECT_EQ(last.Codes(), Ok());
    EXPECT_FALSE(last.body["dynamicData"]["clans"].contains(clan));
    EXPECT_EQ(Post("Clan/GetClanInfo", {{"clanId", clan}}, cyS).Codes(), std::make_pair(2, 1709));
    EXPECT_EQ(PlayerOf(bo)["clanId"], "none");
}

TEST_F(ClanRoutes, SearchIsLiteralCaseBlindAndSuggestionsLeaveOutFullAndOwnClans)
{
    ASSERT_EQ(Create(al, alS, "Embers").Codes(), Ok());
    ASSERT_EQ(Create(cy, cyS, "100% Fire_Crew").Codes(), Ok());
    // The text is taken as JSON so that a number can be sent too. A refused search has no clanIds,
    // in which case the list stays empty and only the codes matter.
    auto find = [&](const json& text) {
        const auto reply = Post("Clan/FindClan", {{"fuzzyName", text}}, boS);
        std::vector<std::string> ids;
        if (reply.body.contains("clanIds"))
            for (const auto& id : reply.body["clanIds"]) ids.push_back(id.get<std::string>());
        return std::make_pair(reply.Codes(), ids);
    };
    const std::string embers = "CLAN_" + al + "_1", fire = "CLAN_" + cy + "_1";
    using Ids = std::vector<std::string>;
    EXPECT_EQ(find("emb"), std::make_pair(Ok(), Ids{embers}));
    // Both names contain an e in some case, "100% Fire_Crew" twice. The vectors are compared in
    // sequence, so the order of the results is part of the check.
    EXPECT_EQ(find("E"), std::make_pair(Ok(), Ids{fire, embers}));
    // As a SQL LIKE wildcard a percent sign would match both clans; taken literally it is found
    // only in "100% Fire_Crew".
    EXPECT_EQ(find("%"), std::make_pair(Ok(), Ids{fire}));
    EXPECT_EQ(find("e_C"), std::make_pair(Ok(), Ids{fire}));
    // With the underscore as a wildcard this would find "Embers" through its "ers". Taken
    // literally, neither name contains it.
    EXPECT_EQ(find("e_s"), std::make_pair(Ok(), Ids{}));
    // Empty text, 25 characters and a number are all refused with 11 instead of giving an empty
    // result.
    EXPECT_EQ(find("").first, std::make_pair(2, 11));
    EXPECT_EQ(find(std::string(25, 'e')).first, std::make_pair(2, 11));
    EXPECT_EQ(find(3).first, std::make_pair(2, 11));

    // Checks the codes on each call and returns the ids in the order delivered, so the comparisons
    // below also cover the ranking.
    auto suggested = [&](const std::string& session) {
        Ids ids;
        const auto reply = Post("Clan/FindSuggestions", json::object(), session);
        EXPECT_EQ(reply.Codes(), Ok()) << reply.body.dump();
        for (const auto& id : reply.body["clanIds"]) ids.push_back(id.get<std::string>());
        return ids;
    };
    // cy is the only member of the second clan, so raising cy's elo lifts that clan's score above
    // the other's, which is still 0.
    server->Db().Prepare("UPDATE users SET elo = 500 WHERE user_id = ?1").Bind(1, cy).Run();
    EXPECT_EQ(suggested(boS), (Ids{fire, embers})) << "by score";
    EXPECT_EQ(suggested(alS), (Ids{fire})) << "not the actor's own";
    // With cy already inside, bo's join brings this clan to its limit of two. al's own clan is
    // left out as well, so nothing remains to suggest.
    ASSERT_EQ(Join(boS, fire).Codes(), Ok());
    EXPECT_EQ(suggested(alS), (Ids{})) << "not a full one";
}

TEST_F(ClanRoutes, OnlyTheLeaderChangesTheDetailsAndOnlyTheGivenOnes)
{
    const std::string clan = "CLAN_" + al + "_1";
    ASSERT_EQ(Create(al, alS, "Embers", {{"description", "old"}, {"visuals", {{"flag", "red"}}}}).Codes(), Ok());
    ASSERT_EQ(Join(boS, clan).Codes(), Ok());
    // No clan id is sent in these updates; the route works from the clan of the session's user. cy
    // has none and gets 1707, while bo is a member but not the leader and gets 1708.
    EXPECT_EQ(Post("Clan/UpdateClanVisuals", {{"description", "x"}}, cyS).Codes(), std::make_pair(2, 1707));
    EXPECT_EQ(Post("Clan/UpdateClanVisuals", {{"description", "x"}}, boS).Codes(), std::make_pair(2, 1708));
    EXPECT_EQ(Post("Clan/UpdateClanVisuals", {{"description", std::string(257, 'x')}}, alS).Codes(), std::make_pair(2, 11));
    EXPECT_EQ(Post("Clan/UpdateClanVisuals", {{"description", 4}}, alS).Codes(), std::make_pair(2, 11));
    // Only the description is sent, so the visuals given at creation have to come through
    // unchanged.
    const auto reply = Post("Clan/UpdateClanVisuals", {{"description", "new"}}, alS);
    ASSERT_EQ(reply.Codes(), Ok());
    EXPECT_EQ(Clan(reply, clan)["description"], "new");
    EXPECT_EQ(Clan(reply, clan)["visuals"], (ordered_json{{"flag", "red"}}));
    // Seventeen short entries are refused because of their number, since each key and value is far
    // below the length limit for a visual.
    json many = json::object();
    for (int i = 0; i < 17; ++i) many["k" + std::to_string(i)] = "v";
    EXPECT_EQ(Post("Clan/UpdateClanVisuals", {{"visuals", many}}, alS).Codes(), std::make_pair(2, 11));
    // A given visuals object replaces the old one as a whole: "flag" is gone and is not merged
    // with "badge". The description, left out this time, keeps its last value.
    const auto visuals = Post("Clan/UpdateClanVisuals", {{"visuals", {{"badge", "star"}}}}, alS);
    EXPECT_EQ(Clan(visuals, clan)["visuals"], (ordered_json{{"badge", "star"}}));
    EXPECT_EQ(Clan(visuals, clan)["description"], "new");
}

TEST_F(ClanRoutes, EveryRouteWantsASession)
{
    // The same body goes to each route with an empty session. The check is only that the result is
    // not 1, so the exact refusal code is left open.
    for (const char* route : {"Clan/CreateClan", "Clan/JoinClan", "Clan/LeaveClan", "Clan/KickPlayer", "Clan/GetClanInfo",
                              "Clan/FindClan", "Clan/FindSuggestions", "Clan/UpdateClanVisuals"})
        EXPECT_NE(Post(route, {{"clanId", "CLAN_" + al + "_1"}, {"name", "Embers"}}, "").result, 1) << route;
}

} // namespace

namespace {

// A database written before the clan and quest tables existed gains them in place, its users kept.
TEST(ClanQuestMigrations, AnEarlierDatabaseMigratesAndKeepsItsUsers)
{
    // The random suffix keeps runs that share the temporary directory from using the same database
    // file.
    const auto dir = std::filesystem::temp_directory_path() / ("fire-clan-migrate-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "fire.sqlite").string();
    std::string user;
    {
        // db lives only in this block, so it is out of scope before the server below opens the
        // same file.
        std::string error;
        auto db = localserver::Database::Open(path, error);
        ASSERT_TRUE(db) << error;
        const auto& all = localserver::SchemaMigrations();
        // Stepping two back from the end is valid only if the list has at least two migrations.
        // The step also assumes that the clan and quest migrations are the last two, so appending
        // another one means changing that offset.
        ASSERT_GE(all.size(), 2u);
        // Every migration before the clan and quest ones.
        db->Migrate(std::vector<localserver::Database::Migration>(all.begin(), all.end() - 2));
        // The user is stored while the clan and quest tables do not exist yet; this is the row
        // that has to survive the upgrade.
        user = localserver::UserStore::CreateUser(*db, "index", "dev", 1);
    }
    localserver::LocalServer server(localserver::LocalServerOptions{0, path, generictest::kFrameworkContent,
                                                                    generictest::kSecret, 0.5f, true});
    localserver::RegisterAllRoutes(server);
    std::string error;
    ASSERT_TRUE(server.Start(error)) << error;
    // Reading the player needs the newer schema. An old user must come out with the values of
    // someone who was never in a clan: "none" and a leave date of 0.
    const auto player = localserver::UserStore::PlayerJson(server.Db(), user);
    EXPECT_EQ(player["id_user"], user);
    EXPECT_EQ(player["clanId"], "none");
    EXPECT_EQ(player["clanLeaveDate"], 0);
    // The server is stopped before its directory is deleted, so the database is not removed while
    // requests could still reach it.
    server.Stop();
    std::filesystem::remove_all(dir);
}

} // namespace

// The quest routes: groups handed out while their window holds (both ends included), local goals started at the
// server's measure, server quests flagged by what the server holds, each claim check with its code, and the
// quests, statistics and main character a login delivers.
#include "tests/localserver/generic_Support.h"

#include "localserver/QuestRoutes.h"

#include <algorithm>
#include <functional>

namespace {

using namespace generictest;
using nlohmann::json;
using nlohmann::ordered_json;

// Sorted: groups come in the bundle's id order, which is not what is checked here.
std::vector<std::string> Keys(const ordered_json& object)
{
    std::vector<std::string> keys;
    // Anything that is not an object gives an empty list, so a missing map and an empty one
    // compare alike.
    if (object.is_object())
        for (const auto& [k, v] : object.items()) keys.push_back(k);
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Both users start with 150 gems. That figure returns as the start amount of a local goal and as
// the base for the claim rewards.
class QuestRoutes : public GenericRoutes {
protected:
    void SetUp() override
    {
        GenericRoutes::SetUp();
        std::tie(al, alS) = NewUser("al");
        std::tie(bo, boS) = NewUser("bo");
        localserver::UserStore::SetResource(server->Db(), al, "gems", 150);
        localserver::UserStore::SetResource(server->Db(), bo, "gems", 150);
    }
    // This request also changes state: it hands out the groups that are due and flags completed
    // server quests. Some tests therefore call it for its effect and drop the result.
    ordered_json Refresh(const std::string& session) { return Post("Quests/Refresh", json::object(), session).body["dynamicData"]; }
    Reply Claim(const std::string& session, const std::string& group, const std::string& quest)
    {
        return Post("Quests/Claim", {{"quest_group", group}, {"quest_id", quest}}, session);
    }
    std::string al, alS, bo, boS;
};

TEST_F(QuestRoutes, GroupsAreGivenWhileTheirWindowHoldsBothEndsIncluded)
{
    struct Case {
        const char* what;
        std::int64_t at;
        std::vector<std::string> groups;
    };
    // The windows can be read off the rows: G_EDGE still holds at kStart and is gone one second
    // later, and G_NEXT holds from kStart + 100 to kStart + 200 inclusive.
    const Case cases[] = {
        {"the edge group ends now", kStart, {"G_EDGE", "G_WEEK"}},
        {"one second after its end", kStart + 1, {"G_WEEK"}},
        {"the next group starts now", kStart + 100, {"G_NEXT", "G_WEEK"}},
        {"the next group ends now", kStart + 200, {"G_NEXT", "G_WEEK"}},
        {"after every window", 1700438400, {}},
    };
    for (const auto& c : cases) {
        now = c.at;
        // Each row uses a new user, because a user keeps a group after its window closes and an
        // earlier row would otherwise show through.
        const auto user = NewUser();
        EXPECT_EQ(Keys(Refresh(user.second)["questGroups"]), c.groups) << c.what;
    }
    // A group given once is not given again, nor are its quests restarted.
    now = kStart;
    // The clock must be back at kStart here, since the table left it after every window and al
    // would be given nothing.
    const auto first = Refresh(alS);
    now += 50;
    // At kStart + 50 the window of G_EDGE is over, yet al still has the group and its quest. The
    // window decides when a group is handed out, not how long it is kept.
    const auto again = Refresh(alS);
    EXPECT_EQ(again["questGroups"], first["questGroups"]);
    EXPECT_EQ(again["quests"]["Q_GEMS"]["start_time"], kStart);
    EXPECT_EQ(Keys(again["quests"]), (std::vector<std::string>{"Q_AFTER_WINS", "Q_CHAPTER", "Q_EDGE", "Q_GEMS", "Q_NONE", "Q_WINS"}));
    EXPECT_EQ(again["questGroups"]["G_WEEK"]["quests"].size(), 5u);
}

TEST_F(QuestRoutes, ALocalGoalStartsAtTheServersMeasureAndServerQuestsFollowWhatTheServerHolds)
{
    const auto quests = Refresh(alS)["quests"];
    // A local goal records what the user held when the quest was given, here the 150 gems from
    // SetUp.
    EXPECT_EQ(quests["Q_GEMS"]["goal_start_amount"], (ordered_json{150}));
    EXPECT_EQ(quests["Q_WINS"]["goal_start_amount"], (ordered_json{0})) << "a global goal starts from 0";
    EXPECT_EQ(quests["Q_WINS"]["is_completed"], false);

    localserver::StatisticsStore::Set(server->Db(), al, "WINS", 2);
    EXPECT_EQ(Refresh(alS)["quests"]["Q_WINS"]["is_completed"], false) << "2 of 3";
    // Three wins meet the goal. The single refresh that follows must flag Q_WINS first and then
    // Q_AFTER_WINS, which depends on that completion; judged the other way round, the second would
    // lag one refresh behind.
    localserver::StatisticsStore::Set(server->Db(), al, "WINS", 3);
    const auto done = Refresh(alS);
    EXPECT_EQ(done["quests"]["Q_WINS"]["is_completed"], true);
    EXPECT_EQ(done["quests"]["Q_WINS"]["goal_completed"], (ordered_json{true}));
    EXPECT_EQ(done["quests"]["Q_AFTER_WINS"]["is_completed"], true) << "it measures the completion just flagged";
    EXPECT_EQ(done["quests"]["Q_NONE"]["is_completed"], false) << "\"none\" is never met";
    EXPECT_EQ(done["quests"]["Q_GEMS"]["is_completed"], false) << "a local quest is the client's to judge";
    EXPECT_EQ(done["statistics"]["WINS"], (ordered_json{{"id", "WINS"}, {"int_value", 3}, {"string_value", ""}}));
    EXPECT_EQ(Refresh(boS)["quests"]["Q_WINS"]["is_completed"], false) << "another user's statistic";
}

TEST_F(QuestRoutes, ClaimsAreCheckedInOrderAndGrantOnlyHeldResources)
{
    // Both users need their groups before they can claim. The statistic alone flags nothing: al
    // refreshes again to have Q_WINS marked complete, while bo's copy stays open and gives 1101.
    Refresh(alS);
    Refresh(boS);
    localserver::StatisticsStore::Set(server->Db(), al, "WINS", 3);
    Refresh(alS);
    struct Step {
        const char* what;
        std::function<Reply()> request;
        std::pair<int, int> codes;
    };
    // Code 1100 covers an unknown group, a quest outside the named group and a group the user was
    // not given. Q_CHAPTER is claimed without being flagged complete, because a local quest is
    // accepted on the client's word.
    const Step steps[] = {
        {"no quest id", [&] { return Post("Quests/Claim", {{"quest_group", "G_WEEK"}}, alS); }, {2, 11}},
        {"unknown group", [&] { return Claim(alS, "G_NOPE", "Q_WINS"); }, {2, 1100}},
        {"quest of another group", [&] { return Claim(alS, "G_EDGE", "Q_WINS"); }, {2, 1100}},
        {"a group the user lacks", [&] { return Claim(alS, "G_NEXT", "Q_NEXT"); }, {2, 1100}},
        {"a server quest not completed", [&] { return Claim(boS, "G_WEEK", "Q_WINS"); }, {2, 1101}},
        {"claimed", [&] { return Claim(alS, "G_WEEK", "Q_WINS"); }, Ok()},
        {"claimed twice", [&] { return Claim(alS, "G_WEEK", "Q_WINS"); }, {2, 1103}},
        {"a local quest the server does not judge", [&] { return Claim(alS, "G_WEEK", "Q_CHAPTER"); }, Ok()},
    };
    for (const auto& s : steps) EXPECT_EQ(s.request().Codes(), s.codes) << s.what;
    // The two accepted claims brought 5 gems in total, and neither the refused ones nor the repeat
    // added any.
    EXPECT_EQ(Amount(al, "gems"), 155);
    EXPECT_EQ(Amount(al, "coins"), -1) << "a resource the user does not hold is not added";
    EXPECT_EQ(Amount(bo, "gems"), 150);

    const auto reply = Claim(alS, "G_WEEK", "Q_GEMS");
    ASSERT_EQ(reply.Codes(), Ok());
    EXPECT_EQ(reply.body["player"]["resources"]["gems"], 160);
    // Three of the group's five quests are now claimed, so two are left in it.
    EXPECT_EQ(reply.body["dynamicData"]["questGroups"]["G_WEEK"]["quests"], (ordered_json{"Q_AFTER_WINS", "Q_NONE"}));
    // The claim reply delivers quests of the claimed group only; Q_EDGE is missing here but is
    // back in the full refresh below.
    EXPECT_EQ(Keys(reply.body["dynamicData"]["quests"]), (std::vector<std::string>{"Q_AFTER_WINS", "Q_NONE"}));
    EXPECT_EQ(reply.body["questGachaReward"], (ordered_json{{"gacha", ordered_json::array()}}));
    // Claimed quests are never delivered again; the other user's copies stay.
    EXPECT_EQ(Keys(Refresh(alS)["quests"]), (std::vector<std::string>{"Q_AFTER_WINS", "Q_EDGE", "Q_NONE"}));
    EXPECT_EQ(Refresh(boS)["questGroups"]["G_WEEK"]["quests"].size(), 5u);
}

TEST_F(QuestRoutes, ALoginHandsOutTheGroupsAndDeliversQuestsStatisticsAndTheMainCharacter)
{
    const auto registered = Post("User/Register", {{"device", "dev"}, {"version", 1.0}, {"country", "ES"}}, "");
    ASSERT_EQ(registered.Codes(), Ok()) << registered.body.dump();
    // Registering creates a user of its own, so the id has to come from the reply; al and bo play
    // no part in this test.
    const auto user = registered.body["player"]["id_user"].get<std::string>();
    const auto& dynamicData = registered.body["dynamicData"];
    EXPECT_EQ(Keys(dynamicData["questGroups"]), (std::vector<std::string>{"G_EDGE", "G_WEEK"}));
    EXPECT_TRUE(dynamicData["quests"].contains("Q_WINS"));
    EXPECT_EQ(dynamicData["statistics"], ordered_json::object());
    EXPECT_EQ(dynamicData["characters"]["MAIN_PLAYER"], (ordered_json{{"id", "MAIN_PLAYER-" + user}, {"level", 1}}));
    EXPECT_EQ(registered.body["player"]["clanId"], "none");

    // The win count is changed behind the routes and no refresh is requested, so the completed
    // flag seen below must have been set by the login itself.
    localserver::StatisticsStore::Set(server->Db(), user, "WINS", 3);
    now += 60;
    const auto login = Post("User/Login", {{"id_user", user}, {"version", 1.0}}, "");
    ASSERT_EQ(login.Codes(), Ok());
    EXPECT_EQ(login.body["dynamicData"]["statistics"]["WINS"]["int_value"], 3);
    EXPECT_EQ(login.body["dynamicData"]["quests"]["Q_WINS"]["is_completed"], true);
}

TEST_F(QuestRoutes, BothRoutesWantASession)
{
    EXPECT_NE(Post("Quests/Refresh", json::object(), "").result, 1);
    EXPECT_NE(Claim("", "G_WEEK", "Q_WINS").result, 1);
}

} // namespace

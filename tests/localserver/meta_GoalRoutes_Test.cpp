// The goal routes: each reach (and each dimension's variant) is stored once per user, the first time kept, a
// repeat answered 1 without a change; missing or mistyped parameters get 11.
#include "tests/localserver/generic_Support.h"

#include "localserver/FrameworkStore.h"

namespace {

using namespace generictest;
using nlohmann::json;

// Two users with separate sessions let each test check that a goal lands under the user whose
// session sent it, and not under the other.
class GoalRoutes : public GenericRoutes {
protected:
    void SetUp() override
    {
        // The base set-up runs first because NewUser needs the server it prepares.
        GenericRoutes::SetUp();
        std::tie(al, alS) = NewUser("al");
        std::tie(bo, boS) = NewUser("bo");
    }
    // Reads the row from the store instead of through a route, so the tests see what was really
    // kept. No row gives nullopt, which callers must rule out before dereferencing.
    std::optional<json> Stored(const std::string& user, const std::string& key)
    {
        auto text = localserver::FrameworkStore::Get(server->Db(), user, "goals", key);
        return text ? std::optional<json>(json::parse(*text)) : std::nullopt;
    }
    std::string al, alS, bo, boS;
};

TEST_F(GoalRoutes, AReachIsStoredOncePerUserWithItsFirstTime)
{
    const std::int64_t first = now.load();
    EXPECT_EQ(Post("Goal/Reach", {{"goal_id", "D1"}}, alS).Codes(), std::make_pair(1, 99));
    // Moving the clock makes an overwrite visible: a repeat that stored again would leave first +
    // 50 as the time.
    now += 50;
    EXPECT_EQ(Post("Goal/Reach", {{"goal_id", "D1"}}, alS).Codes(), std::make_pair(1, 99));
    ASSERT_TRUE(Stored(al, "D1"));
    EXPECT_EQ((*Stored(al, "D1"))["time"], first);
    EXPECT_FALSE(Stored(bo, "D1")) << "another user's goals are untouched";
    // The dimension becomes part of the key, "D1|DIM", so this is a new record beside "D1" and not
    // a repeat of it.
    EXPECT_EQ(Post("Goal/Reach", {{"goal_id", "D1"}, {"dimension", "DIM"}, {"variant", "B"}}, alS).Codes(), std::make_pair(1, 99));
    ASSERT_TRUE(Stored(al, "D1|DIM"));
    EXPECT_EQ((*Stored(al, "D1|DIM"))["variant"], "B");
    EXPECT_EQ(Post("Goal/SetupDimension", {{"dimension", "DIM"}, {"variant", "B"}}, boS).Codes(), std::make_pair(1, 99));
    EXPECT_TRUE(Stored(bo, "dimension|DIM"));
    EXPECT_FALSE(Stored(al, "dimension|DIM"));
}

TEST_F(GoalRoutes, MissingOrMistypedParametersAreRefusedWith11)
{
    // A required parameter is refused when absent, when it is a number instead of a string, and
    // when it is empty.
    const std::pair<const char*, json> cases[] = {
        {"Goal/Reach", json::object()},
        {"Goal/Reach", {{"goal_id", 7}}},
        {"Goal/Reach", {{"goal_id", ""}}},
        {"Goal/SetupDimension", {{"variant", "B"}}},
        {"Goal/SetupDimension", {{"dimension", "DIM"}}},
    };
    for (const auto& [route, data] : cases) EXPECT_EQ(Post(route, data, alS).Codes(), std::make_pair(2, 11)) << route << data.dump();
    // Refusals must come before any write, so after all five the user's list is still empty.
    EXPECT_TRUE(localserver::FrameworkStore::List(server->Db(), al, "goals").empty());
}

} // namespace

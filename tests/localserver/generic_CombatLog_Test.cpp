// The combat-log route: the session user's newest entries only.
#include "tests/localserver/generic_Support.h"

#include "localserver/CombatLogRoutes.h"

namespace {

using namespace generictest;
using nlohmann::json;
using nlohmann::ordered_json;

using CombatLogRoutes = GenericRoutes;

TEST_F(CombatLogRoutes, TheUserReadsTheirOwnFiftyNewestEntries)
{
    auto [alice, aliceSession] = NewUser();
    auto [bob, bobSession] = NewUser();
    // Alice gets a0 to a54 with times 1000 to 1054, five more than the route delivers.
    for (int i = 0; i < 55; ++i)
        localserver::CombatLogStore::Add(server->Db(), alice,
                                         {{"id", "a" + std::to_string(i)}, {"time", 1000 + i}, {"isVictory", i % 2 == 0}});
    // Bob's entry is newer than all of Alice's, so it would come first in her log if users were
    // not kept apart.
    localserver::CombatLogStore::Add(server->Db(), bob, {{"id", "b0"}, {"time", 5000}, {"context", "raid"}});

    Reply r = Post("CombatLog/RefreshData", {{"id_user", alice}, {"time", 0}}, aliceSession);
    ASSERT_EQ(r.Codes(), Ok());
    const ordered_json& log = r.body["gameData"]["combatLog"];
    ASSERT_EQ(log.size(), 50u);
    // Newest first: the 50 entries run from a54 down to a5, and a4 to a0 fall off. ordered_json
    // keeps that order, so its first and last keys show both ends.
    EXPECT_EQ(log.begin().key(), "a54");
    EXPECT_EQ((--log.end()).key(), "a5");
    EXPECT_EQ(log["a54"]["isVictory"], true);
    EXPECT_FALSE(log.contains("b0"));
    EXPECT_EQ(r.body["player"]["id_user"], alice);

    Reply b = Post("CombatLog/RefreshData", {{"id_user", bob}}, bobSession);
    ASSERT_EQ(b.Codes(), Ok());
    EXPECT_EQ(b.body["gameData"]["combatLog"].size(), 1u);
    EXPECT_EQ(b.body["gameData"]["combatLog"]["b0"]["context"], "raid");

    // Another user's id, none, or one of the wrong type is refused.
    const json refused[] = {{{"id_user", bob}}, json::object(), {{"id_user", 7}}};
    // Alice's session is valid in each of these requests; the id_user in the body must also be
    // present, be text and match the session.
    for (const json& data : refused) EXPECT_EQ(Post("CombatLog/RefreshData", data, aliceSession).Codes(), std::make_pair(2, 11)) << data;
}

} // namespace

// The player-state routes: links, nick, progress, offers, refreshes and the not-yet-answered routes.
#include "localserver/LocalServer.h"
#include "localserver/UserStore.h"
#include "platform/engine/Log.h"
#include "platform/net/HttpTypes.h"
#include "server/calls/RequestSignature.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace {

using namespace localserver;
namespace fs = std::filesystem;

const std::string kGameRoutesSecret = "game-routes-secret";

struct GameReply {
    // Both codes keep -100 when the post got no answer or the body was not a JSON object, so a
    // lost reply cannot pass for a server code.
    int result = -100;
    int errorCode = -100;
    nlohmann::json body;
};

struct GameRoutes : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("fire-game-routes-" + std::to_string(std::random_device{}()));
    std::unique_ptr<LocalServer> server;
    std::string alice;
    std::string bob;
    std::string aliceSession;
    std::string bobSession;

    void SetUp() override
    {
        platform::engine::Log::SetConsoleEnabled(false);
        fs::create_directories(dir / "content" / "gamedata");
        // The one offer of the catalogue: 30 gems buy 500 coins. The balances of 29 and 30 in the
        // purchase test are chosen around this price, so change them together. The file must be
        // written before the server is created on this content root.
        std::ofstream(dir / "content" / "gamedata" / "gamedata.json")
            << R"({"gameData":{"inGames":{"pack":{"id":"pack","resource":"gems","amount":30,)"
               R"("result_resource":"coins","amount_result":500}}}})";
        server = std::make_unique<LocalServer>(LocalServerOptions{0, (dir / "fire.sqlite").string(),
                                                                  (dir / "content").string(), kGameRoutesSecret, 0.5f, true});
        RegisterAllRoutes(*server);
        std::string error;
        ASSERT_TRUE(server->Start(error)) << error;
        // The users are created in the store and get their sessions directly, so these tests do
        // not depend on the registration and login routes.
        alice = UserStore::CreateUser(server->Db(), "index", "dev-a", 1000);
        bob = UserStore::CreateUser(server->Db(), "index", "dev-b", 1000);
        aliceSession = server->Sessions().Issue(alice);
        bobSession = server->Sessions().Issue(bob);
    }
    void TearDown() override
    {
        server.reset();
        fs::remove_all(dir);
    }

    GameReply Post(const std::string& route, nlohmann::json data)
    {
        // The same string is signed and sent. A second dump after a change to data would no longer
        // match the signature.
        const std::string text = data.dump();
        httplib::Client client("127.0.0.1", server->Port());
        auto res = client.Post("/index.php/" + route,
                               platform::net::EncodeForm({{"data", text}, {"data2", server::SignRequestData(text, kGameRoutesSecret)}}),
                               "application/x-www-form-urlencoded");
        GameReply reply;
        if (!res) return reply;
        reply.body = nlohmann::json::parse(res->body, nullptr, false);
        // The parse does not throw on bad JSON but gives a discarded value, and value() throws on
        // anything that is not an object; this check keeps such a body at -100.
        if (reply.body.is_object()) {
            reply.result = reply.body.value("result", -100);
            reply.errorCode = reply.body.value("errorCode", -100);
        }
        return reply;
    }
    static std::pair<int, int> Codes(const GameReply& r) { return {r.result, r.errorCode}; }
};

// Each of the two users holds one GooglePlay id, and Alice asks about three: her own gives 1/99,
// Bob's 2/1901 and an unheld one 2/1902. The player in the reply must be Alice in all three cases,
// so asking about Bob's id shows nothing of Bob.
TEST_F(GameRoutes, CheckLinkTellsOwnAnotherAndNoLinkAndShowsOnlyTheSessionsPlayer)
{
    ASSERT_TRUE(UserStore::Link(server->Db(), bob, SocialLink{"GooglePlay", "g-bob", "", "", ""}));
    ASSERT_TRUE(UserStore::Link(server->Db(), alice, SocialLink{"GooglePlay", "g-alice", "", "", ""}));

    struct Case {
        std::string id;
        std::pair<int, int> codes;
    };
    for (const Case& c : {Case{"g-alice", {1, 99}}, Case{"g-bob", {2, 1901}}, Case{"g-nobody", {2, 1902}}}) {
        const GameReply r = Post("User/CheckLink", {{"session", aliceSession}, {"id", c.id}});
        EXPECT_EQ(Codes(r), c.codes) << c.id;
        EXPECT_EQ(r.body["player"]["id_user"], alice) << c.id;
    }
}

// A link is bound first to Alice, then requested by Bob. The store is read again after the
// refusals, since a refusal code alone would not show that the link stayed in place.
TEST_F(GameRoutes, UpdateLinkStoresTheLinkButNeverMovesOneHeldByAnotherUser)
{
    const GameReply linked = Post("User/UpdateLink", {{"session", aliceSession}, {"idUser", alice}, {"id", "g-1"},
                                                  {"socialNetwork", "GooglePlay"}, {"realName", "Alice"}});
    EXPECT_EQ(Codes(linked), std::make_pair(1, 99));
    EXPECT_EQ(linked.body["player"]["social_network_data"]["GooglePlay"]["id"], "g-1");
    EXPECT_EQ(UserStore::LinkedUser(server->Db(), "GooglePlay", "g-1"), alice);

    // forceOverride makes no difference here: with or without it, the id held by Alice is refused
    // with 1901.
    for (bool force : {false, true}) {
        const GameReply stolen = Post("User/UpdateLink", {{"session", bobSession}, {"idUser", bob}, {"id", "g-1"},
                                                      {"socialNetwork", "GooglePlay"}, {"forceOverride", force}});
        EXPECT_EQ(Codes(stolen), std::make_pair(2, 1901)) << force;
    }
    EXPECT_EQ(UserStore::LinkedUser(server->Db(), "GooglePlay", "g-1"), alice);

    // Bob's session names Alice as idUser. The mismatch gives 11, and the free id g-2 must stay
    // unlinked, so the refusal comes before anything is stored.
    const GameReply foreign = Post("User/UpdateLink", {{"session", bobSession}, {"idUser", alice}, {"id", "g-2"},
                                                   {"socialNetwork", "GooglePlay"}});
    EXPECT_EQ(Codes(foreign), std::make_pair(2, 11));
    EXPECT_FALSE(UserStore::LinkedUser(server->Db(), "GooglePlay", "g-2").has_value());
}

// An empty nick and a taken one share the code 900. Bob's nick is still empty at the end, which
// shows that the refused post wrote nothing.
TEST_F(GameRoutes, UpdateNickRefusesEmptyAndTakenNicks)
{
    EXPECT_EQ(Codes(Post("User/UpdateNick", {{"session", aliceSession}, {"nick", ""}})), std::make_pair(2, 900));
    const GameReply set = Post("User/UpdateNick", {{"session", aliceSession}, {"nick", "ana"}});
    EXPECT_EQ(Codes(set), std::make_pair(1, 99));
    EXPECT_EQ(set.body["player"]["nick"], "ana");
    EXPECT_EQ(Codes(Post("User/UpdateNick", {{"session", bobSession}, {"nick", "ana"}})), std::make_pair(2, 900));
    EXPECT_EQ(UserStore::Nick(server->Db(), bob), "");
}

TEST_F(GameRoutes, ProgressIsStoredPerChapterAndRepliedInDynamicData)
{
    // This reply is not checked by itself; the next one must still list intro beside city, so a
    // second chapter adds to the first and does not replace it.
    Post("Progress/Set", {{"chapter", "intro"}, {"current_level", 2}, {"session", aliceSession}});
    const GameReply r = Post("Progress/Set", {{"chapter", "city"}, {"current_level", 5}, {"session", aliceSession}});
    EXPECT_EQ(Codes(r), std::make_pair(1, 99));
    // Parsed JSON is compared, not text, so the order of the chapters in the reply does not
    // matter.
    EXPECT_EQ(r.body["dynamicData"]["progress"],
              nlohmann::json::parse(R"({"intro":{"id":"intro","currentLevel":2},"city":{"id":"city","currentLevel":5}})"));
    EXPECT_EQ(UserStore::Progress(server->Db(), alice)["city"]["currentLevel"], 5);
    EXPECT_EQ(UserStore::Progress(server->Db(), bob).size(), 0u);
    // The level is sent as the text "2" and refused with 11: a string of digits is not accepted as
    // a number.
    EXPECT_EQ(Codes(Post("Progress/Set", {{"chapter", "x"}, {"current_level", "2"}, {"session", aliceSession}})),
              std::make_pair(2, 11));
}

// An unknown offer gives 801 and a balance below the price 802. With 29 gems the purchase fails
// and the 29 remain; with exactly 30 it succeeds, leaving 0 gems and 500 coins. Payment and result
// are both checked, as the two must happen together.
TEST_F(GameRoutes, BuyInGameRefusesUnknownOffersAndShortBalancesAndOtherwiseApplies)
{
    UserStore::SetResource(server->Db(), alice, "gems", 29);
    EXPECT_EQ(Codes(Post("Buy/InGame", {{"inGame", "nothing"}, {"session", aliceSession}})), std::make_pair(2, 801));
    EXPECT_EQ(Codes(Post("Buy/InGame", {{"inGame", "pack"}, {"session", aliceSession}})), std::make_pair(2, 802));
    EXPECT_EQ(UserStore::ResourceAmount(server->Db(), alice, "gems"), 29);

    UserStore::SetResource(server->Db(), alice, "gems", 30);
    const GameReply bought = Post("Buy/InGame", {{"inGame", "pack"}, {"session", aliceSession}});
    EXPECT_EQ(Codes(bought), std::make_pair(1, 99));
    EXPECT_EQ(UserStore::ResourceAmount(server->Db(), alice, "gems"), 0);
    EXPECT_EQ(UserStore::ResourceAmount(server->Db(), alice, "coins"), 500);
    EXPECT_EQ(bought.body["player"]["id_user"], alice);
}

TEST_F(GameRoutes, FixedAnswersAndRefreshes)
{
    const GameReply tracking = Post("Config/AdvertisingTrackingRequest", {{"session", aliceSession}});
    EXPECT_EQ(tracking.body["showPrevious"], false);
    EXPECT_EQ(tracking.body["isEnabled"], false);
    // Comparing the dumped text pins the exact shape: rankings is an empty object, not an array or
    // null, and there is no other key.
    EXPECT_EQ(Post("User/RefreshRanking", {{"session", aliceSession}}).body["rankingData"].dump(), R"({"rankings":{}})");
    for (const char* route : {"Quests/Refresh", "InBox/Refresh"}) {
        const GameReply r = Post(route, {{"session", aliceSession}});
        EXPECT_EQ(Codes(r), std::make_pair(1, 99)) << route;
        EXPECT_EQ(r.body["player"]["id_user"], alice) << route;
        EXPECT_TRUE(r.body["dynamicData"].contains("progress")) << route;
    }
}

// An unknown session gets 100 and a valid one -1 on the same route, so the session is checked
// before the placeholder answers.
TEST_F(GameRoutes, RoutesNotAnsweredYetPassTheSessionCheckThenAnswerMinusOne)
{
    for (const char* route : {"CharacterService/EvolveCharacter", "ChatService/AddMessage",
                              "ChatService/GetHistory", "IncrementalSales/Purchase", "User/ChangeAvatar"}) {
        EXPECT_EQ(Codes(Post(route, {{"session", aliceSession}})), std::make_pair(2, -1)) << route;
        EXPECT_EQ(Codes(Post(route, {{"session", "not-a-session"}})), std::make_pair(2, 100)) << route;
    }
    // A newer login supersedes the session.
    const std::string newer = server->Sessions().Issue(alice);
    // The replaced session gives 101, while a string that was never a session gives 100 above.
    // Only the newer session may set the nick.
    EXPECT_EQ(Codes(Post("User/UpdateNick", {{"session", aliceSession}, {"nick", "zed"}})), std::make_pair(2, 101));
    EXPECT_EQ(Codes(Post("User/UpdateNick", {{"session", newer}, {"nick", "zed"}})), std::make_pair(1, 99));
}

// A default RouteReply comes out as 1/99 and a placeholder as 2/-1, so the codes tell which
// handler answered. AddMessage replaces a placeholder left by SetUp; both routes must then survive
// a second full registration.
TEST_F(GameRoutes, APlaceholderNeverReplacesARealRouteInEitherOrder)
{
    // Added after the placeholders.
    server->AddRoute({"ChatService/AddMessage", true, {}, [](RouteContext&) { return RouteReply{}; }});
    // Added before them: the placeholders of the next registration leave it in place.
    server->AddRoute({"ChatService/GetHistory", true, {}, [](RouteContext&) { return RouteReply{}; }});
    RegisterAllRoutes(*server);
    for (const char* route : {"ChatService/AddMessage", "ChatService/GetHistory"})
        EXPECT_EQ(Codes(Post(route, {{"session", aliceSession}})), std::make_pair(1, 99)) << route;
}

} // namespace

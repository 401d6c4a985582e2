// The framework routes: buildings, items and chests over the users' stored records, on a fake clock.
#include "localserver/FrameworkStore.h"
#include "localserver/LocalServer.h"
#include "localserver/UserStore.h"
#include "platform/engine/Log.h"
#include "platform/net/HttpTypes.h"
#include "server/calls/RequestSignature.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <random>

namespace {

using namespace localserver;
namespace fs = std::filesystem;
using nlohmann::json;

const std::string kFrameworkSecret = "framework-routes-secret";
const std::string kContent = std::string(FIRE_TEST_DIR) + "/coresystems/fixtures/framework";

// The defaults of -100 mark a request without a usable answer. No test expects that value, so a
// lost connection or a body that is not an object fails the code comparison.
struct FrameworkReply {
    int result = -100;
    int errorCode = -100;
    json body;
};

struct FrameworkRoutes : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("fire-framework-routes-" + std::to_string(std::random_device{}()));
    std::unique_ptr<LocalServer> server;
    // Atomic because the server reads it through its clock function while it handles requests, on
    // threads other than the one that advances it.
    std::atomic<std::int64_t> now{1'700'000'000};
    std::string alice, bob, aliceSession, bobSession;

    void SetUp() override
    {
        platform::engine::Log::SetConsoleEnabled(false);
        fs::create_directories(dir);
        server = std::make_unique<LocalServer>(LocalServerOptions{0, (dir / "fire.sqlite").string(), kContent, kFrameworkSecret, 0.5f, true});
        // The clock and the routes are in place before Start, so no request can be handled on real
        // time or without its route.
        server->SetClock([this] { return now.load(); });
        RegisterAllRoutes(*server);
        std::string error;
        ASSERT_TRUE(server->Start(error)) << error;
        alice = NewUser();
        bob = NewUser();
        aliceSession = server->Sessions().Issue(alice);
        bobSession = server->Sessions().Issue(bob);
    }
    void TearDown() override
    {
        // The server has to go before the folder, which holds its database, and before the
        // fixture's members, because its clock function reads now through this object.
        server.reset();
        fs::remove_all(dir);
    }
    // Both users get the same stock, and the amounts expected later are counted from it. The
    // single worker matters most, as it allows one building job at a time.
    std::string NewUser()
    {
        auto& db = server->Db();
        const std::string id = UserStore::CreateUser(db, "index", "dev", 1000);
        for (auto [r, a] : {std::pair{"gems", 500}, {"wood", 1000}, {"stone", 600}, {"workers", 1}, {"gold", 10}})
            UserStore::SetResource(db, id, r, a);
        // Finishing a building adds experience to this character, so the record must exist with a
        // known xp of 0.
        FrameworkStore::Put(db, id, "characters", "MAIN_PLAYER", R"({"id":"MAIN_PLAYER","templateId":"hero","level":0,"xp":0})");
        return id;
    }
    // Adds the session, signs the dumped text and posts it. An empty session argument stands for
    // Alice's, so this helper cannot send a request without one. The data is taken by value
    // because the session is written into it.
    FrameworkReply Post(const std::string& route, json data, const std::string& session = "")
    {
        data["session"] = session.empty() ? aliceSession : session;
        const std::string text = data.dump();
        httplib::Client client("127.0.0.1", server->Port());
        auto res = client.Post("/index.php/" + route,
                               platform::net::EncodeForm({{"data", text}, {"data2", server::SignRequestData(text, kFrameworkSecret)}}),
                               "application/x-www-form-urlencoded");
        FrameworkReply reply;
        if (!res) return reply;
        reply.body = json::parse(res->body, nullptr, false);
        // value() throws on anything but an object, so a body that failed to parse keeps the -100
        // codes.
        if (reply.body.is_object()) {
            reply.result = reply.body.value("result", -100);
            reply.errorCode = reply.body.value("errorCode", -100);
        }
        return reply;
    }
    // The time is the client's claim and is sent as text. It is passed separately from the
    // server's clock so that tests can make the two disagree. An empty id leaves the key out, as
    // the main building needs none.
    FrameworkReply Building(const std::string& op, const std::string& id, std::int64_t time, json extra = json::object(),
                   const std::string& session = "")
    {
        // The extra data may be null, as when a caller passes {}. Assigning the first key turns it
        // into an object.
        json data = extra;
        if (!id.empty()) data["Id"] = id;
        data["Time"] = std::to_string(time);
        return Post("BuildingService/" + op, data, session);
    }
    long long Amount(const std::string& resource, const std::string& user = "")
    {
        return UserStore::ResourceAmount(server->Db(), user.empty() ? alice : user, resource).value_or(-1);
    }
    // A record that does not exist comes back as a null JSON value, which tests use to see that
    // something was deleted.
    json Stored(const std::string& map, const std::string& id, const std::string& user = "")
    {
        auto text = FrameworkStore::Get(server->Db(), user.empty() ? alice : user, map, id);
        return text ? json::parse(*text) : json();
    }
    // Comparing both codes as one pair makes a failure print the two together.
    static std::pair<int, int> Codes(const FrameworkReply& r) { return {r.result, r.errorCode}; }
};

TEST_F(FrameworkRoutes, BuildingsRunTheSharedRulesOnTheStoredRecords)
{
    // Kept as the creation time, because now moves on and the durations below are measured from
    // this point.
    const auto t0 = now.load();
    FrameworkReply main = Building("CreateMainBuilding", "", t0);
    ASSERT_EQ(Codes(main), std::make_pair(1, 200));
    EXPECT_EQ(main.body["buildingId"], "MAIN_BUILDING");
    EXPECT_EQ(main.body["dynamicData"]["buildings"]["MAIN_BUILDING"]["level"], 0);
    EXPECT_FALSE(main.body.contains("player"));

    ASSERT_EQ(Codes(Building("Create", "m1", t0, {{"templateId", "MINE"}})), std::make_pair(1, 200));
    // The mine costs 100 wood, 50 stone and the worker: 1000 - 100 = 900, 600 - 50 = 550 and 1 - 1
    // = 0.
    EXPECT_EQ(Amount("wood"), 900);
    EXPECT_EQ(Amount("stone"), 550);
    EXPECT_EQ(Amount("workers"), 0);
    // The only worker is busy with the mine. The same request succeeds further down, once the
    // worker is free again.
    EXPECT_EQ(Codes(Building("Create", "f1", t0, {{"templateId", "FARM"}})), std::make_pair(2, 217));

    // The rules refuse a finish a second early; the clock bounds a forged time; an older time is stale.
    now += 60;
    // The job takes 60 seconds and this claims 59. The claim is a second behind the clock but
    // newer than the building's last recorded time, so it reaches the rules and gets 202 instead
    // of the 250 of a rejected time.
    EXPECT_EQ(Codes(Building("FinishLevelUp", "m1", t0 + 59)), std::make_pair(2, 202));
    EXPECT_EQ(Codes(Building("FinishLevelUp", "m1", now + 3600)), std::make_pair(2, 250));
    ASSERT_EQ(Codes(Building("FinishLevelUp", "m1", now)), std::make_pair(1, 200));
    EXPECT_EQ(Amount("workers"), 1);
    EXPECT_EQ(Stored("characters", "MAIN_PLAYER")["xp"], 10);
    // The finish was recorded at now, so even a claim one second older is refused. Accepting it
    // would let a client move a building back in time.
    EXPECT_EQ(Codes(Building("Collect", "m1", now - 1)), std::make_pair(2, 250));
    EXPECT_EQ(Codes(Building("Collect", "m1", now - 121)), std::make_pair(2, 250));

    // Another user's session cannot reach the building.
    EXPECT_EQ(Codes(Building("LevelUp", "m1", now, {}, bobSession)), std::make_pair(2, 213));
    EXPECT_EQ(Stored("buildings", "m1")["level"], 0);

    // Half an hour of production yields 30, which makes the gold 10 + 30 = 40.
    now += 1800;
    FrameworkReply collect = Building("Collect", "m1", now);
    ASSERT_EQ(Codes(collect), std::make_pair(1, 200));
    EXPECT_EQ(collect.body["productionValue"], 30);
    EXPECT_EQ(Amount("gold"), 40);

    // Bad parameters change nothing.
    EXPECT_EQ(Codes(Post("BuildingService/LevelUp", {{"Id", "m1"}, {"Time", "abc"}})), std::make_pair(2, 11));
    EXPECT_EQ(Codes(Post("BuildingService/LevelUp", {{"Time", std::to_string(now.load())}})), std::make_pair(2, 11));
    EXPECT_EQ(Codes(Building("LevelUp", std::string(65, 'x'), now)), std::make_pair(2, 11));
    {
        // A correctly signed request that names no session at all.
        const std::string text = json{{"Id", "m1"}, {"Time", std::to_string(now.load())}}.dump();
        httplib::Client client("127.0.0.1", server->Port());
        auto res = client.Post("/index.php/BuildingService/LevelUp",
                               platform::net::EncodeForm({{"data", text}, {"data2", server::SignRequestData(text, kFrameworkSecret)}}),
                               "application/x-www-form-urlencoded");
        ASSERT_TRUE(res);
        const json body = json::parse(res->body, nullptr, false);
        EXPECT_EQ(body.value("result", -100), 2);
        EXPECT_EQ(body.value("errorCode", -100), 100);
        EXPECT_EQ(Stored("buildings", "m1")["level"], 0);
    }

    // A cancelled creation leaves no record.
    ASSERT_EQ(Codes(Building("Create", "f1", now, {{"templateId", "FARM"}})), std::make_pair(1, 200));
    FrameworkReply cancel = Building("CancelLevelUp", "f1", now);
    ASSERT_EQ(Codes(cancel), std::make_pair(1, 200));
    EXPECT_TRUE(cancel.body["dynamicData"]["buildings"].empty());
    EXPECT_TRUE(Stored("buildings", "f1").is_null());
    EXPECT_EQ(Amount("workers"), 1);
    EXPECT_EQ(Amount("wood"), 900);
}

// Gives Alice two inventories and three items. Slots refer to items by id, and the item records
// are stored separately, so an operation may have to change both. Bob gets none of this, which the
// request with his session relies on.
struct ItemFixture : FrameworkRoutes {
    void SetUp() override
    {
        // Must come first, since it starts the server and creates Alice.
        FrameworkRoutes::SetUp();
        auto& db = server->Db();
        FrameworkStore::Put(db, alice, "inventories", "A", R"({"id":"A","templateId":"EQUIPMENT","level":0,"slots":[{"position":3,"itemId":"sw"}]})");
        FrameworkStore::Put(db, alice, "inventories", "B",
                            R"({"id":"B","templateId":"PLAYERBASE","level":0,"slots":[{"position":0,"itemId":"pl"},{"position":1,"itemId":"ir"}]})");
        FrameworkStore::Put(db, alice, "items", "sw", R"({"id":"sw","templateId":"sword","level":0,"quantity":1})");
        FrameworkStore::Put(db, alice, "items", "pl", R"({"id":"pl","templateId":"plank","level":0,"quantity":5})");
        FrameworkStore::Put(db, alice, "items", "ir", R"({"id":"ir","templateId":"iron","level":0,"quantity":2})");
    }
};

TEST_F(ItemFixture, ItemRoutesRunTheSharedOperations)
{
    // The sword goes from position 3 in A to position 5 in B.
    FrameworkReply move = Post("InventoryService/Move", {{"dynamicInventoryId", "A"}, {"sourceSlotId", "3"}, {"targetSlotId", "5"},
                                                {"targetInventoryId", "B"}, {"time", "1"}});
    ASSERT_EQ(Codes(move), std::make_pair(1, 300));
    EXPECT_TRUE(Stored("inventories", "A")["slots"].empty());
    // The index is the place in the list, not the slot's position. B already listed two slots, so
    // the sword is the third entry, at index 2, although its position is 5.
    EXPECT_EQ(move.body["dynamicData"]["inventories"]["B"]["slots"][2]["itemId"], "sw");

    EXPECT_EQ(Codes(Post("InventoryService/Swap", {{"dynamicInventoryId", "B"}, {"sourceSlotId", "5"}, {"targetSlotId", "10"}})),
              std::make_pair(2, 512));
    // "-3" is a well-formed number, so it gets as far as the operation and is refused there with
    // 304. "x" already fails when the parameters are read and gives 11.
    EXPECT_EQ(Codes(Post("InventoryService/Remove", {{"dynamicInventoryId", "B"}, {"dynamicItemId", "pl"}, {"quantity", "-3"}})),
              std::make_pair(2, 304));
    EXPECT_EQ(Codes(Post("InventoryService/Remove", {{"dynamicInventoryId", "B"}, {"dynamicItemId", "pl"}, {"quantity", "x"}})),
              std::make_pair(2, 11));
    EXPECT_EQ(Codes(Post("InventoryService/Remove", {{"dynamicInventoryId", "B"}, {"dynamicItemId", "pl"}, {"quantity", "1"}}, bobSession)),
              std::make_pair(2, 513));
    ASSERT_EQ(Codes(Post("InventoryService/Remove", {{"dynamicInventoryId", "B"}, {"dynamicItemId", "pl"}, {"quantity", "1"}})),
              std::make_pair(1, 300));
    // Of the four removals, just the last one counts: 5 - 1 = 4.
    EXPECT_EQ(Stored("items", "pl")["quantity"], 4);

    // Raising the sword from level 0 to 1 uses up one iron, so 2 becomes 1. That remaining iron is
    // needed for the craft below.
    FrameworkReply improve = Post("ItemService/ImproveItem", {{"Id", "sw"}, {"Time", "1"}});
    ASSERT_EQ(Codes(improve), std::make_pair(1, 300));
    EXPECT_EQ(Stored("items", "sw")["level"], 1);
    EXPECT_EQ(Stored("items", "ir")["quantity"], 1);
    // This route returns the user under "model", while the chest route uses "player".
    EXPECT_EQ(improve.body["model"]["id_user"], alice);

    // The client chooses the id of the new item, so its form is checked. A path-like id is refused
    // with 313, and the valid request after it still finds its materials.
    EXPECT_EQ(Codes(Post("Item/Craft", {{"item", "axe"}, {"dynamic_id", "../x"}, {"craft_inventory", "B"}, {"quantity", 1}})),
              std::make_pair(2, 313));
    EXPECT_EQ(Codes(Post("Item/Craft", {{"item", "axe"}, {"dynamic_id", "sw2"}, {"craft_inventory", "B"}, {"quantity", 1}})),
              std::make_pair(1, 300));
    EXPECT_EQ(Stored("items", "sw2")["templateId"], "axe");
    // Crafting costs 5 gold, 10 - 5 = 5, and the last iron.
    EXPECT_EQ(Amount("gold"), 5);
    // An item used up completely must also lose its slot, or the inventory would point at nothing.
    // The quotes in the search match the whole id and not just a part of a longer word.
    EXPECT_TRUE(Stored("inventories", "B")["slots"].dump().find("\"ir\"") == std::string::npos);
}

TEST_F(FrameworkRoutes, ChestsOpenOnTheServersClock)
{
    FrameworkStore::Put(server->Db(), alice, "playerChests", "c1", R"({"id":"c1","templateId":"wooden","isOpening":false})");
    // This chest is already marked as opening, but its template is not in the content, so
    // finishing it has to fail for that reason.
    FrameworkStore::Put(server->Db(), alice, "playerChests", "c2", R"({"id":"c2","templateId":"unknown","isOpening":true})");
    // The claimed time of 0 has no effect, and the later chest requests send none at all. The
    // start is taken from the server's clock.
    FrameworkReply start = Post("ChestsService/StartOpen", {{"id", "c1"}, {"time", "0"}});
    ASSERT_EQ(Codes(start), std::make_pair(1, 1800));
    EXPECT_TRUE(start.body["dynamicData"]["playerChests"]["c1"]["isOpening"]);
    EXPECT_EQ(Codes(Post("ChestsService/StartOpen", {{"id", "c1"}})), std::make_pair(2, 1816));
    // The chest needs 3600 seconds. One second short gives 1850, and the next second makes it
    // ready.
    now += 3599;
    EXPECT_EQ(Codes(Post("ChestsService/FinishOpen", {{"id", "c1"}})), std::make_pair(2, 1850));
    now += 1;
    FrameworkReply finish = Post("ChestsService/FinishOpen", {{"id", "c1"}});
    ASSERT_EQ(Codes(finish), std::make_pair(1, 1800));
    EXPECT_EQ(finish.body["prizes"][0]["type"], "RESOURCES");
    EXPECT_EQ(finish.body["prizes"][0]["value"], 25);
    // The prize of 25 is added to the initial 10 gold. The stored amount and the player in the
    // reply must both show 35.
    EXPECT_EQ(Amount("gold"), 35);
    EXPECT_EQ(finish.body["player"]["resources"]["gold"], 35);
    EXPECT_TRUE(Stored("playerChests", "c1").is_null());
    // The chest was deleted together with the payout, so a repeated request finds nothing and
    // cannot collect the prize twice.
    EXPECT_EQ(Codes(Post("ChestsService/FinishOpen", {{"id", "c1"}})), std::make_pair(2, 1813));
    EXPECT_EQ(Codes(Post("ChestsService/FinishOpen", {{"id", "c2"}})), std::make_pair(2, 1811));
    // A refused opening keeps the chest, so the player does not lose it without getting a prize.
    EXPECT_FALSE(Stored("playerChests", "c2").is_null());
}

} // namespace

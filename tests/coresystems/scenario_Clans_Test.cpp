// Clan systems against the real local server: first one player's client with the other players acting on the
// server directly, then three players each with a client of its own, so every refusal can be seen to stay local.
#include "tests/coresystems/players_Support.h"

#include "coresystems/characters/Character.h"
#include "coresystems/clans/ClanJsonTypes.h"
#include "coresystems/clans/ClanSystem.h"
#include "coresystems/clans/DiClanSystemInstaller.h"
#include "coresystems/models/CoreSystemsDynamicModel.h"
#include "localserver/FrameworkStore.h"
#include "localserver/LocalServer.h"
#include "localserver/UserStore.h"
#include "platform/net/HttpClient.h"
#include "server/UserModel.h"
#include "server/calls/RequestSignature.h"
#include "server/gamedata/GameStaticModel.h"
#include "server/gamedata/warehouses/CharacterWarehouse.h"
#include "server/login/FakeDeviceClock.h"
#include "server/login/ServerTimeController.h"

#include <httplib.h>

#include <atomic>
#include <fstream>
#include <sstream>

namespace {

using namespace coresystems;
using E = EClanOperationError;
using nlohmann::json;


// Drives clan operations over HTTP against a server started inside the test, then checks client
// state, server database and request counts as the steps go by. ClanScenario assembles one client
// by hand around player a, while b and c act through signed posts that bypass any client.
// ClanPlayers gives each of its three players a client in one shared world. Time moves only when a
// test calls At, so cache expiry and day-long waits are reached without sleeping, and each step
// builds on the state the previous one left. Operations answer through callbacks, which the tests
// turn into error names to compare.
class ClanScenario : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterClanJsonTypes();
        // The database file sits in this directory, and SQLite does not create missing
        // directories, so this has to come before the server opens it.
        std::filesystem::create_directories(dir);
        server = std::make_unique<localserver::LocalServer>(
            localserver::LocalServerOptions{0, (dir / "fire.sqlite").string(), playerstest::kFixture, callstest::kSecret, 5.0f, true});
        server->SetClock([this] { return now.load(); });
        // Counts every request for this route, whoever sends it: the client under test and Post()
        // both raise the number.
        server->SetRequestObserver([this](const localserver::ObservedRequest& r) {
            if (r.route == "Clan/GetClanInfo") ++infoRequests;
        });
        localserver::RegisterAllRoutes(*server);
        std::string error;
        ASSERT_TRUE(server->Start(error)) << error;
        a = Player("al", 3);
        b = Player("bo", 3);
        c = Player("cy", 3);

        world = std::make_unique<callstest::CallsWorld>(
            std::make_shared<platform::net::HttpClient>(platform::net::HttpClientSettings{5.0f, 4}));
        world->settings->SetBaseAddress(server::eSelectedServer::local, server->BaseUrl());
        // The session is issued by the server directly, so no login call runs. That is why
        // ReadPlayer has to fill the user record separately.
        world->settings->setSession(server->Sessions().Issue(a));
        clock->SetUnixSeconds(playerstest::kStart);
        ReadPlayer();

        std::ifstream in(playerstest::kFixture + "/gamedata/gamedata.json");
        std::stringstream text;
        text << in.rdbuf();
        // Only the "gameData" part of the fixture is loaded. If the file cannot be read the text
        // is empty and json::parse throws, so the test fails here instead of running without game
        // data.
        kernel::JsonSystem(nullptr).PopulateObject(json::parse(text.str())["gameData"].dump(), *staticModel);
        auto main = std::make_shared<CharacterDynamicModel>();
        // Id and level repeat what Player("al", 3) stored on the server, so client and server
        // judge the same character. Change one and the other has to follow.
        main->id = "MAIN_PLAYER-" + a;
        main->set_level(3);
        characters->Register(main->id, std::make_shared<Character>(nullptr, main));

        scene = platform::di::Container::Create(world->container, "clan scenario");
        // The fixture binds its own instances, so the tests read and move the very objects the
        // clan system works with. All bindings have to be in place before Build, and the system is
        // resolved after it.
        scene->Bind<server::UserModel>().FromInstance(user);
        scene->BindInterfacesAndSelfTo<CoreSystemsDynamicModel>().FromInstance(model);
        scene->Bind<server::gamedata::IGameStaticModel>().FromInstance(
            std::static_pointer_cast<server::gamedata::IGameStaticModel>(staticModel));
        scene->Bind<server::ServerTimeController>().FromInstance(time);
        scene->Bind<server::gamedata::IWarehouse<Character>>().FromInstance(
            std::static_pointer_cast<server::gamedata::IWarehouse<Character>>(characters));
        DiClanSystemInstaller installer;
        installer.InstallBindings(*scene);
        ASSERT_TRUE(scene->Build());
        system = scene->Resolve<ClanSystem>();
    }
    void TearDown() override
    {
        // A failed assertion in SetUp ends it early, yet TearDown still runs, so the container may
        // not exist. The order matters: the scene hangs under the world's container and goes
        // first, and the directory is removed only once the server that uses its database is gone.
        if (scene) scene->Dispose();
        world.reset();
        server.reset();
        std::filesystem::remove_all(dir);
    }
    // Writes a user straight into the database and returns the id the store made for it. The 150
    // gems are enough for one clan: creating it costs 100, which leaves the 50 the first test
    // checks for.
    std::string Player(const std::string& nick, int level)
    {
        auto& db = server->Db();
        const std::string id = localserver::UserStore::CreateUser(db, "index", "dev", playerstest::kStart);
        localserver::UserStore::SetNick(db, id, nick);
        localserver::UserStore::SetResource(db, id, "gems", 150);
        localserver::FrameworkStore::Put(db, id, "characters", "MAIN_PLAYER", json{{"id", "MAIN_PLAYER-" + id}, {"level", level}}.dump());
        return id;
    }
    // The client's user record as the server holds it (what a login would deliver).
    void ReadPlayer() { kernel::JsonSystem(nullptr).PopulateObject(localserver::UserStore::PlayerJson(server->Db(), a).dump(), *user); }
    // Another player's request, straight to the server.
    std::pair<int, int> Post(const std::string& user, const std::string& route, json data)
    {
        data["session"] = server->Sessions().Issue(user);
        // The body is dumped once, after the session is added, because the signature in data2 is
        // computed over the same text that travels in data.
        const std::string body = data.dump();
        httplib::Client client("127.0.0.1", server->Port());
        auto res = client.Post("/index.php/" + route,
                               platform::net::EncodeForm({{"data", body}, {"data2", server::SignRequestData(body, callstest::kSecret)}}),
                               "application/x-www-form-urlencoded");
        // No HTTP answer gives {-1, -1}, and a field absent from the reply reads as -1 too. No
        // pair expected in the tests contains -1, so neither case can pass for a real answer.
        if (!res) return {-1, -1};
        const auto reply = json::parse(res->body, nullptr, false);
        return {reply.value("result", -1), reply.value("errorCode", -1)};
    }
    // Runs one client operation to its callback.
    std::string Run(const std::function<bool(std::string&)>& op)
    {
        // The operation returns false when it will not go ahead, and then anything its callback
        // wrote is dropped in favour of "refused locally". Otherwise the world is stepped until
        // the callback has written something, so a callback has to write a non-empty string even
        // on success, as "None" does.
        std::string heard;
        if (!op(heard)) return "refused locally";
        EXPECT_TRUE(world->StepUntil([&] { return !heard.empty(); })) << "no answer";
        return heard;
    }
    // Moves the server's time and the client's device clock together. Moving only one would make
    // the client's cache and waits disagree with the server's.
    void At(std::int64_t seconds)
    {
        now = seconds;
        clock->SetUnixSeconds(static_cast<int32_t>(seconds));
    }
    // A null clan counts as zero members, so a missing record shows up as a failed expectation and
    // not as a crash.
    std::size_t Members(const std::shared_ptr<IClan>& clan) { return clan ? clan->Members().size() : 0; }

    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("fire-clan-scenario-" + std::to_string(std::random_device{}()));
    // Atomic because the server's clock callback reads it on another thread: Post blocks the test
    // thread until the server has answered.
    std::atomic<std::int64_t> now{playerstest::kStart};
    std::atomic<int> infoRequests{0};
    std::unique_ptr<localserver::LocalServer> server;
    std::unique_ptr<callstest::CallsWorld> world;
    std::string a, b, c;
    std::shared_ptr<server::FakeDeviceClock> clock = std::make_shared<server::FakeDeviceClock>();
    // Built from clock, so clock has to stay declared above it; members are initialised in
    // declaration order.
    std::shared_ptr<server::ServerTimeController> time = std::make_shared<server::ServerTimeController>(nullptr, clock);
    std::shared_ptr<server::UserModel> user = std::make_shared<server::UserModel>();
    std::shared_ptr<CoreSystemsDynamicModel> model = std::make_shared<CoreSystemsDynamicModel>();
    std::shared_ptr<server::gamedata::GameStaticModel> staticModel = std::make_shared<server::gamedata::GameStaticModel>();
    std::shared_ptr<server::gamedata::CharacterWarehouse> characters = std::make_shared<server::gamedata::CharacterWarehouse>();
    std::shared_ptr<platform::di::Container> scene;
    std::shared_ptr<ClanSystem> system;
};

TEST_F(ClanScenario, TheClientAndTheServerAgreeOnCreationMembershipKicksAndLeaving)
{
    std::shared_ptr<IClan> embers;
    // Keeps the last clan delivered: a callback with a null clan leaves embers as it was. The
    // inner lambda holds heard by reference, which belongs to Run and is valid while Run waits.
    auto noteClan = [&](std::string& heard) {
        return [&heard, &embers](std::shared_ptr<IClan> clan, E e) {
            if (clan) embers = clan;
            heard = ClanErrorName(e);
        };
    };
    auto noteError = [](std::string& heard) { return [&heard](E e) { heard = ClanErrorName(e); }; };

    ASSERT_EQ(Run([&](std::string& h) { return system->Create("Embers", "hot", {}, noteClan(h)); }), "None");
    ASSERT_NE(embers, nullptr);
    const std::string clanId = embers->Id();
    EXPECT_TRUE(system->IsMember());
    EXPECT_TRUE(system->IsLeader());
    EXPECT_EQ(localserver::UserStore::ResourceAmount(server->Db(), a, "gems"), 50);
    EXPECT_EQ(user->clanId, clanId) << "the reply's player carries the clan";

    EXPECT_EQ(Post(b, "Clan/JoinClan", {{"clanId", clanId}}), std::make_pair(1, 99));
    // Within the cache's minute the client answers from what it holds; after it, it asks again.
    At(playerstest::kStart + 30);
    ASSERT_EQ(Run([&](std::string& h) { return system->GetClan(clanId, noteClan(h)); }), "None");
    // Still one, although the server already holds two: b joined by a direct post that this client
    // never saw.
    EXPECT_EQ(Members(embers), 1u);
    EXPECT_EQ(infoRequests.load(), 0);
    // The record dates from the creation at kStart, so 61 seconds is the first whole second beyond
    // the minute.
    At(playerstest::kStart + 61);
    ASSERT_EQ(Run([&](std::string& h) { return system->GetClan(clanId, noteClan(h)); }), "None");
    EXPECT_EQ(Members(embers), 2u);
    EXPECT_EQ(infoRequests.load(), 1);
    EXPECT_TRUE(system->IsMember(b, clanId));

    // a and b fill the clan, so the member limit in force here is two.
    EXPECT_EQ(Post(c, "Clan/JoinClan", {{"clanId", clanId}}), std::make_pair(2, 1710)) << "full";
    EXPECT_EQ(Run([&](std::string& h) { return system->KickPlayer(clanId, b, noteError(h)); }), "None");
    EXPECT_EQ(localserver::UserStore::PlayerJson(server->Db(), b)["clanId"], "none");
    EXPECT_EQ(Post(b, "Clan/JoinClan", {{"clanId", clanId}}), std::make_pair(2, 1706)) << "expelled a moment ago";

    // b was expelled above, so a is the last member and leaving removes the clan itself. With
    // another member still inside, the lead would pass on, as the three-client test shows.
    EXPECT_EQ(Run([&](std::string& h) { return system->Leave(clanId, noteError(h)); }), "None");
    EXPECT_EQ(user->clanId, "none");
    EXPECT_FALSE(system->IsMember());
    EXPECT_EQ(Post(c, "Clan/GetClanInfo", {{"clanId", clanId}}), std::make_pair(2, 1709)) << "the last member took it with him";
    // The client's own wait now holds it back before any request.
    EXPECT_FALSE(system->CanJoin());
    // The full day, because the clock has not moved since a left. An At() between the two would
    // make this number smaller.
    EXPECT_EQ(system->CalculateRemainigTimeToJoin(), 86400);
}

} // namespace

namespace {

class ClanPlayers : public ::testing::Test {
protected:
    void SetUp() override
    {
        a = world.Player("a", "al", 3);
        // Level 1 is deliberate: it is too low to found a clan but enough to join one, and the
        // test relies on both.
        b = world.Player("b", "bo", 1);
        c = world.Player("c", "cy", 3);
    }
    void TearDown() override
    {
        a.reset();
        b.reset();
        c.reset();
    }
    // World::At is called without an object, so the time it sets is not tied to one client: all
    // three move together.
    void At(std::int64_t seconds) { playerstest::World::At(seconds); }
    // Tests take this count before a step and compare afterwards, since the absolute number
    // depends on everything sent earlier.
    std::size_t Posts(const std::string& route) { return world.Posts(route); }
    static std::size_t Members(const std::shared_ptr<IClan>& clan) { return clan ? clan->Members().size() : 0; }

    playerstest::World world{playerstest::kFixture, playerstest::kStart};
    std::unique_ptr<playerstest::Client> a, b, c;
};

TEST_F(ClanPlayers, ThreeClientsCreateJoinKickRejoinLeaveAndHandOverTheLead)
{
    // Everything below tells the players apart by id, so shared ids would make its checks
    // meaningless.
    ASSERT_NE(a->Id(), b->Id());
    ASSERT_NE(b->Id(), c->Id());
    std::shared_ptr<IClan> embers;
    auto noteClan = [&](std::string& heard) {
        return [&heard, &embers](std::shared_ptr<IClan> clan, E e) {
            if (clan) embers = clan;
            heard = ClanErrorName(e);
        };
    };
    ASSERT_EQ(a->Run([&](std::string& h) { return a->system->Create("Embers", "hot", {}, noteClan(h)); }), "None");
    ASSERT_NE(embers, nullptr);
    const std::string clanId = embers->Id();
    EXPECT_TRUE(a->system->IsLeader());
    EXPECT_EQ(localserver::UserStore::ResourceAmount(world.server->server->Db(), a->Id(), "gems"), 50);
    EXPECT_EQ(a->user->clanId, clanId);
    EXPECT_EQ(b->user->clanId, "none");

    // B is below the level a clan asks of its founder: nothing is sent.
    const std::size_t creates = Posts("Clan/CreateClan");
    std::string refused;
    // Called directly and not through Run, which would replace the error name with "refused
    // locally". The name is read on the next line without stepping the world, so the callback has
    // to fire inside Create.
    EXPECT_FALSE(b->system->Create("Cinders", "", {}, [&](std::shared_ptr<IClan>, E e) { refused = ClanErrorName(e); }));
    EXPECT_EQ(refused, "NotEnoughLevel");
    EXPECT_EQ(Posts("Clan/CreateClan"), creates);

    // A search's records are partial: the first read completes one, the second is served from the cache.
    std::vector<std::shared_ptr<IClan>> found;
    // "emb" finds "Embers", so the search accepts part of a name and ignores case.
    ASSERT_EQ(b->Run([&](std::string& h) {
        return b->system->Find("emb", [&h, &found](std::vector<std::shared_ptr<IClan>> clans, E e) {
            found = std::move(clans);
            h = ClanErrorName(e);
        });
    }), "None");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->Id(), clanId);
    const std::size_t infos = Posts("Clan/GetClanInfo");
    std::shared_ptr<IClan> seen;
    EXPECT_EQ(b->Get(clanId, seen), "None");
    EXPECT_EQ(b->Get(clanId, seen), "None");
    EXPECT_EQ(Posts("Clan/GetClanInfo"), infos + 1);

    EXPECT_EQ(b->Join(clanId), "None");
    EXPECT_TRUE(callstest::TraceHas(b->trace, "joined " + clanId));
    EXPECT_TRUE(b->system->IsMember());

    At(playerstest::kStart + 30);
    // A fresh baseline, because B's read above has already raised the count for this route.
    const std::size_t beforeA = Posts("Clan/GetClanInfo");
    EXPECT_EQ(a->Get(clanId, seen), "None");
    EXPECT_EQ(Members(seen), 1u) << "A's cached record from the creation";
    EXPECT_EQ(Posts("Clan/GetClanInfo"), beforeA);
    At(playerstest::kStart + 61);
    EXPECT_EQ(a->Get(clanId, seen), "None");
    EXPECT_EQ(Members(seen), 2u);
    EXPECT_EQ(Posts("Clan/GetClanInfo"), beforeA + 1);

    EXPECT_EQ(c->Join(clanId), "MemberLimitReached") << "1710";
    EXPECT_EQ(localserver::UserStore::PlayerJson(world.server->server->Db(), c->Id())["clanId"], "none");
    const std::size_t kicks = Posts("Clan/KickPlayerFromClan");
    // Nothing is heard from the callback here; the false result and the unchanged count are the
    // proof that no request went out.
    EXPECT_FALSE(c->system->KickPlayer(clanId, b->Id(), [](E) {})) << "C leads nothing";
    EXPECT_EQ(Posts("Clan/KickPlayerFromClan"), kicks);

    EXPECT_EQ(a->Run([&](std::string& h) { return a->system->KickPlayer(clanId, b->Id(), [&h](E e) { h = ClanErrorName(e); }); }),
              "None");
    // The kick ran at +61, so this is another 61 seconds on. B's record is older than a minute and
    // its next read has to reach the server.
    At(playerstest::kStart + 122);
    EXPECT_EQ(b->Get(clanId, seen), "None");
    EXPECT_EQ(Members(seen), 1u);
    EXPECT_FALSE(b->system->IsMember(b->Id(), clanId));
    EXPECT_FALSE(b->system->IsMember());

    // The expulsion's wait is the server's to know: B's own check lets the request go.
    EXPECT_TRUE(b->system->CanJoin());
    EXPECT_EQ(b->Join(clanId), "ExitDelayNotExpired") << "1706";
    // Counted from the kick at +61, this is 86462 seconds later, more than a day, and the same
    // request that was just refused now succeeds.
    At(playerstest::kStart + 122 + 86401);
    EXPECT_EQ(b->Join(clanId), "None");
    EXPECT_TRUE(b->system->IsMember());

    const std::int64_t left = playerstest::kStart + 122 + 86401;
    EXPECT_EQ(a->Run([&](std::string& h) { return a->system->Leave(clanId, [&h](E e) { h = ClanErrorName(e); }); }), "None");
    EXPECT_FALSE(a->system->IsMember());
    const std::size_t joins = Posts("Clan/JoinClan");
    // Having left by itself, A knows its own wait and stops the join before sending. B, expelled
    // by someone else, passed its local check and was refused by the server.
    EXPECT_FALSE(a->system->Join(clanId, [](std::shared_ptr<IClan>, E) {}));
    EXPECT_EQ(a->system->CalculateRemainigTimeToJoin(), 86400);
    EXPECT_EQ(Posts("Clan/JoinClan"), joins);

    // B's record may date from its rejoin at the moment stored in left, so the clock has to pass
    // another minute before B can see the new leader.
    At(left + 61);
    EXPECT_EQ(b->Get(clanId, seen), "None");
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->LeaderId(), b->Id());
    EXPECT_TRUE(b->system->IsLeader());
    EXPECT_EQ(b->Run([&](std::string& h) {
        return b->system->UpdateDescription("still hot", [&h](std::shared_ptr<IClan>, E e) { h = ClanErrorName(e); });
    }), "None");
    const std::size_t beforeC = Posts("Clan/GetClanInfo");
    EXPECT_EQ(c->Get(clanId, seen), "None");
    EXPECT_EQ(Posts("Clan/GetClanInfo"), beforeC + 1) << "C held no record of it";
    ASSERT_NE(seen, nullptr);
    // C reads text that B wrote, so the change has travelled through the server and is not just
    // held in B's client.
    EXPECT_EQ(seen->Description(), "still hot");
    EXPECT_EQ(seen->LeaderId(), b->Id());
}

} // namespace

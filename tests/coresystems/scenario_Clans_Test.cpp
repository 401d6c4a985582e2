// A clan system against the real local server: one player's client creates, reads, kicks and leaves through
// its calls while the other players act on the server directly, so both sides must read each other's records.
#include "tests/server/login_Support.h"

#include "coresystems/characters/Character.h"
#include "coresystems/clans/ClanJsonTypes.h"
#include "coresystems/clans/ClanSystem.h"
#include "coresystems/clans/DiClanSystemInstaller.h"
#include "coresystems/chests/ChestModel.h"
#include "coresystems/installers/DICharacterInstaller.h"
#include "coresystems/inventory/Inventory.h"
#include "coresystems/items/Item.h"
#include "server/gamedata/TaskInitWarehouses.h"
#include "server/gamedata/installers/DISalesInstaller.h"
#include "server/gamedata/installers/core/DIWarehousesInstaller.h"
#include "server/login/IDeviceClock.h"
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

const std::string kFixture = std::string(FIRE_TEST_DIR) + "/coresystems/fixtures/framework";
constexpr std::int64_t kStart = 1'700'000'000;

class ClanScenario : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterClanJsonTypes();
        std::filesystem::create_directories(dir);
        server = std::make_unique<localserver::LocalServer>(
            localserver::LocalServerOptions{0, (dir / "fire.sqlite").string(), kFixture, callstest::kSecret, 5.0f, true});
        server->SetClock([this] { return now.load(); });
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
        world->settings->setSession(server->Sessions().Issue(a));
        clock->SetUnixSeconds(kStart);
        ReadPlayer();

        std::ifstream in(kFixture + "/gamedata/gamedata.json");
        std::stringstream text;
        text << in.rdbuf();
        kernel::JsonSystem(nullptr).PopulateObject(json::parse(text.str())["gameData"].dump(), *staticModel);
        auto main = std::make_shared<CharacterDynamicModel>();
        main->id = "MAIN_PLAYER-" + a;
        main->set_level(3);
        characters->Register(main->id, std::make_shared<Character>(nullptr, main));

        scene = platform::di::Container::Create(world->container, "clan scenario");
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
        if (scene) scene->Dispose();
        world.reset();
        server.reset();
        std::filesystem::remove_all(dir);
    }
    std::string Player(const std::string& nick, int level)
    {
        auto& db = server->Db();
        const std::string id = localserver::UserStore::CreateUser(db, "index", "dev", kStart);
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
        const std::string body = data.dump();
        httplib::Client client("127.0.0.1", server->Port());
        auto res = client.Post("/index.php/" + route,
                               platform::net::EncodeForm({{"data", body}, {"data2", server::SignRequestData(body, callstest::kSecret)}}),
                               "application/x-www-form-urlencoded");
        if (!res) return {-1, -1};
        const auto reply = json::parse(res->body, nullptr, false);
        return {reply.value("result", -1), reply.value("errorCode", -1)};
    }
    // Runs one client operation to its callback.
    std::string Run(const std::function<bool(std::string&)>& op)
    {
        std::string heard;
        if (!op(heard)) return "refused locally";
        EXPECT_TRUE(world->StepUntil([&] { return !heard.empty(); })) << "no answer";
        return heard;
    }
    void At(std::int64_t seconds)
    {
        now = seconds;
        clock->SetUnixSeconds(static_cast<int32_t>(seconds));
    }
    std::size_t Members(const std::shared_ptr<IClan>& clan) { return clan ? clan->Members().size() : 0; }

    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("fire-clan-scenario-" + std::to_string(std::random_device{}()));
    std::atomic<std::int64_t> now{kStart};
    std::atomic<int> infoRequests{0};
    std::unique_ptr<localserver::LocalServer> server;
    std::unique_ptr<callstest::CallsWorld> world;
    std::string a, b, c;
    std::shared_ptr<server::FakeDeviceClock> clock = std::make_shared<server::FakeDeviceClock>();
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
    At(kStart + 30);
    ASSERT_EQ(Run([&](std::string& h) { return system->GetClan(clanId, noteClan(h)); }), "None");
    EXPECT_EQ(Members(embers), 1u);
    EXPECT_EQ(infoRequests.load(), 0);
    At(kStart + 61);
    ASSERT_EQ(Run([&](std::string& h) { return system->GetClan(clanId, noteClan(h)); }), "None");
    EXPECT_EQ(Members(embers), 2u);
    EXPECT_EQ(infoRequests.load(), 1);
    EXPECT_TRUE(system->IsMember(b, clanId));

    EXPECT_EQ(Post(c, "Clan/JoinClan", {{"clanId", clanId}}), std::make_pair(2, 1710)) << "full";
    EXPECT_EQ(Run([&](std::string& h) { return system->KickPlayer(clanId, b, noteError(h)); }), "None");
    EXPECT_EQ(localserver::UserStore::PlayerJson(server->Db(), b)["clanId"], "none");
    EXPECT_EQ(Post(b, "Clan/JoinClan", {{"clanId", clanId}}), std::make_pair(2, 1706)) << "expelled a moment ago";

    EXPECT_EQ(Run([&](std::string& h) { return system->Leave(clanId, noteError(h)); }), "None");
    EXPECT_EQ(user->clanId, "none");
    EXPECT_FALSE(system->IsMember());
    EXPECT_EQ(Post(c, "Clan/GetClanInfo", {{"clanId", clanId}}), std::make_pair(2, 1709)) << "the last member took it with him";
    // The client's own wait now holds it back before any request.
    EXPECT_FALSE(system->CanJoin());
    EXPECT_EQ(system->CalculateRemainigTimeToJoin(), 86400);
}

} // namespace

// Three players, each a client of its own: its own call engine, container, bus and preferences folder,
// logged in through the login task and filled by the warehouses task. They share the one application (the
// engine allows one) and the one device clock, and are stepped together until the asked client is answered.
namespace players {

std::atomic<std::int64_t> g_now{kStart};

class SharedClock final : public server::IDeviceClock {
public:
    std::chrono::system_clock::time_point UtcNow() override
    {
        return std::chrono::system_clock::time_point(std::chrono::seconds(g_now.load()));
    }
    std::chrono::seconds UtcOffsetAt(std::chrono::system_clock::time_point) override { return std::chrono::seconds(0); }
};

class Client {
public:
    Client(platform::engine::Application& app, localserver::LocalServer& server, const std::string& name) : _app(app)
    {
        folder = callstest::TempDir("clan-player-" + name);
        prefs = std::make_shared<platform::engine::Preferences>(folder);
        settings = std::make_shared<server::CoreServerSettings>();
        settings->setDevelopmentBuild(true);
        settings->SetBuiltinAddresses(server.BaseUrl(), server.StorageUrl());
        settings->SetSigningSecret(callstest::kSecret);
        analytics = std::make_shared<logintest::LoginAnalytics>(&trace);
        bus = std::make_shared<kernel::MessageBusController>(std::make_shared<kernel::MessageBus>());
        http = std::make_shared<platform::net::HttpClient>(platform::net::HttpClientSettings{5.0f, 4});

        root = platform::engine::GameObject::Create("Server " + name);
        engine = root->AddComponent<server::WebCallJsonEngine>();
        downloader = root->AddComponent<server::GenericDownloader>();

        container = platform::di::Container::Create(nullptr, "clan player " + name);
        auto& c = *container;
        c.Bind<server::CoreServerSettings>().FromInstance(settings);
        c.Bind<kernel::KernelSettings>().FromInstance(std::make_shared<kernel::KernelSettings>());
        c.Bind<kernel::GameSettings>().FromInstance(std::make_shared<kernel::GameSettings>());
        c.Bind<server::analytics::IAnalyticsProvider>().FromInstance(
            std::static_pointer_cast<server::analytics::IAnalyticsProvider>(analytics));
        c.Bind<kernel::IMessageBusGlobalSubscriber>().FromInstance(std::static_pointer_cast<kernel::IMessageBusGlobalSubscriber>(bus));
        c.Bind<kernel::IJsonSystem>().FromInstance(std::static_pointer_cast<kernel::IJsonSystem>(
            std::make_shared<kernel::JsonSystem>(std::make_shared<ClanMemberJsonCreationConverter>())));
        c.Bind<platform::net::IHttpClient>().FromInstance(std::static_pointer_cast<platform::net::IHttpClient>(http));
        c.Bind<server::IAuthenticationSystem>().FromInstance(
            std::static_pointer_cast<server::IAuthenticationSystem>(std::make_shared<logintest::FakeAuthentication>()));
        c.Bind<server::IDeviceClock>().FromInstance(std::static_pointer_cast<server::IDeviceClock>(std::make_shared<SharedClock>()));
        server::ServerTimeControllerInstaller::Install(c);
        c.BindInterfacesTo<server::WebCallDefaultScheduler>().AsSingle();
        c.BindInterfacesTo<server::CallSecuritySigner>().AsSingle();
        c.Bind<server::IWebCallEngine>().FromInstance(static_cast<server::IWebCallEngine*>(engine));
        c.Bind<server::IGenericDownloader>().FromInstance(static_cast<server::IGenericDownloader*>(downloader));
        c.Bind<server::CallFactory>().AsSingle();
        c.Bind<server::gamedata::IGameStaticModel, server::gamedata::GameStaticModel>()
            .To<server::gamedata::GameStaticModel>()
            .AsSingle();
        c.BindInterfacesAndSelfTo<CoreSystemsDynamicModel>().AsSingle();
        c.Bind<server::UserModel>().AsSingle();
        c.BindInterfacesAndSelfTo<server::CallUserController>().AsSingle();
        c.BindFactory<server::CallUserLogin::Factory>().NonLazy();
        c.BindFactory<server::CallUserRegister::Factory>().NonLazy();
        c.BindFactory<server::CallGameDataRefresh::Factory>().NonLazy();
        server::core::DIWarehousesInstaller{}.InstallBindings(c);
        server::gamedata::DISalesInstaller{}.InstallBindings(c);
        c.BindFactory<BuildingFactory>();
        c.BindFactory<ItemFactory>();
        c.BindFactory<InventoryFactory>();
        c.BindFactory<ChestFactory>();
        DICharacterInstaller{}.InstallBindings(c);
        DiClanSystemInstaller{}.InstallBindings(c);
        EXPECT_TRUE(c.Build());
        c.Resolve<server::gamedata::GameStaticModel>()->SetPreferences(prefs);
        c.Inject(*engine);
        c.Inject(*downloader);
        bus->SubscribeToGlobalBus<server::EventUserLoaded>(
            kernel::MessageHandler::Lambda<server::EventUserLoaded>([this](auto&) { ++logins; }));
        bus->SubscribeToGlobalBus<ClanMemberJoinEvent>(
            kernel::MessageHandler::Lambda<ClanMemberJoinEvent>([this](auto& e) { trace.push_back("joined " + e.ClanId); }));
        system = c.Resolve<ClanSystem>();
        user = c.Resolve<server::UserModel>();
    }
    ~Client()
    {
        container->Dispose();
        platform::engine::Destroy(root);
        http->Shutdown();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    // One run of the login task (a registration the first time, as the folder holds no user yet), then the
    // warehouses task over what it delivered.
    bool LogIn()
    {
        const int before = logins;
        auto* login = root->AddComponent<server::TaskLoginOrRegister>();
        container->Inject(*login);
        login->DoStart();
        if (!callstest::StepAppUntil(_app, [&] { return logins > before && login->IsCompleted(); }, 20)) return false;
        auto* warehouses = root->AddComponent<server::gamedata::TaskInitWarehouses>();
        container->Inject(*warehouses);
        warehouses->DoStart();
        return warehouses->IsCompleted();
    }
    // Runs one clan operation to its callback; a refusal before any request says so.
    std::string Run(const std::function<bool(std::string&)>& op)
    {
        std::string heard;
        if (!op(heard)) return "refused locally: " + heard;
        EXPECT_TRUE(callstest::StepAppUntil(_app, [&] { return !heard.empty(); }, 20)) << "no answer";
        return heard;
    }
    std::string Get(const std::string& clanId, std::shared_ptr<IClan>& out)
    {
        return Run([&](std::string& heard) {
            return system->GetClan(clanId, [&heard, &out](std::shared_ptr<IClan> clan, E e) {
                out = clan;
                heard = ClanErrorName(e);
            });
        });
    }
    std::string Join(const std::string& clanId)
    {
        return Run([&](std::string& heard) {
            return system->Join(clanId, [&heard](std::shared_ptr<IClan>, E e) { heard = ClanErrorName(e); });
        });
    }
    std::string Id() const { return user->id_user; }

    std::string folder;
    std::shared_ptr<platform::engine::Preferences> prefs;
    std::shared_ptr<server::CoreServerSettings> settings;
    callstest::Trace trace;
    std::shared_ptr<logintest::LoginAnalytics> analytics;
    std::shared_ptr<kernel::MessageBusController> bus;
    std::shared_ptr<platform::net::HttpClient> http;
    std::shared_ptr<platform::di::Container> container;
    platform::engine::GameObject* root = nullptr;
    server::WebCallJsonEngine* engine = nullptr;
    server::GenericDownloader* downloader = nullptr;
    std::shared_ptr<ClanSystem> system;
    std::shared_ptr<server::UserModel> user;
    int logins = 0;

private:
    platform::engine::Application& _app;
};

class ClanPlayers : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterClanJsonTypes();
        g_now = kStart;
        server = std::make_unique<logintest::Server>(kFixture);
        server->server->SetClock([] { return g_now.load(); });
        platform::engine::ApplicationOptions o;
        o.consoleLog = false;
        o.sequentialJobs = true;
        o.seed = 1;
        o.developmentBuild = true;
        o.dataFolder = callstest::TempDir("clan-players-app");
        app = std::make_unique<platform::engine::Application>(o);
        app->Step(0.1f);
        a = Join("a", "al", 3);
        b = Join("b", "bo", 1);
        c = Join("c", "cy", 3);
    }
    void TearDown() override
    {
        a.reset();
        b.reset();
        c.reset();
        app.reset();
        server.reset();
    }
    // A new player: registered by its first login, given its nick, gems and level on the server, then
    // logged in again so its client holds them.
    std::unique_ptr<Client> Join(const std::string& name, const std::string& nick, int level)
    {
        auto client = std::make_unique<Client>(*app, *server->server, name);
        EXPECT_TRUE(client->LogIn()) << name << " registers";
        const std::string id = client->Id();
        EXPECT_FALSE(id.empty());
        auto& db = server->server->Db();
        localserver::UserStore::SetNick(db, id, nick);
        localserver::UserStore::SetResource(db, id, "gems", 150);
        localserver::FrameworkStore::Put(db, id, "characters", "MAIN_PLAYER",
                                         json{{"id", "MAIN_PLAYER-" + id}, {"level", level}}.dump());
        EXPECT_TRUE(client->LogIn()) << name << " logs in";
        EXPECT_EQ(client->Id(), id) << "the folder kept the player";
        return client;
    }
    void At(std::int64_t seconds) { g_now = seconds; }
    std::size_t Posts(const std::string& route) { return server->Posts(route).size(); }
    static std::size_t Members(const std::shared_ptr<IClan>& clan) { return clan ? clan->Members().size() : 0; }

    std::unique_ptr<logintest::Server> server;
    std::unique_ptr<platform::engine::Application> app;
    std::unique_ptr<Client> a, b, c;
};

TEST_F(ClanPlayers, ThreeClientsCreateJoinKickRejoinLeaveAndHandOverTheLead)
{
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
    EXPECT_EQ(localserver::UserStore::ResourceAmount(server->server->Db(), a->Id(), "gems"), 50);
    EXPECT_EQ(a->user->clanId, clanId);
    EXPECT_EQ(b->user->clanId, "none");

    // B is below the level a clan asks of its founder: nothing is sent.
    const std::size_t creates = Posts("Clan/CreateClan");
    std::string refused;
    EXPECT_FALSE(b->system->Create("Cinders", "", {}, [&](std::shared_ptr<IClan>, E e) { refused = ClanErrorName(e); }));
    EXPECT_EQ(refused, "NotEnoughLevel");
    EXPECT_EQ(Posts("Clan/CreateClan"), creates);

    // A search's records are partial: the first read completes one, the second is served from the cache.
    std::vector<std::shared_ptr<IClan>> found;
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

    At(kStart + 30);
    const std::size_t beforeA = Posts("Clan/GetClanInfo");
    EXPECT_EQ(a->Get(clanId, seen), "None");
    EXPECT_EQ(Members(seen), 1u) << "A's cached record from the creation";
    EXPECT_EQ(Posts("Clan/GetClanInfo"), beforeA);
    At(kStart + 61);
    EXPECT_EQ(a->Get(clanId, seen), "None");
    EXPECT_EQ(Members(seen), 2u);
    EXPECT_EQ(Posts("Clan/GetClanInfo"), beforeA + 1);

    EXPECT_EQ(c->Join(clanId), "MemberLimitReached") << "1710";
    EXPECT_EQ(localserver::UserStore::PlayerJson(server->server->Db(), c->Id())["clanId"], "none");
    const std::size_t kicks = Posts("Clan/KickPlayerFromClan");
    EXPECT_FALSE(c->system->KickPlayer(clanId, b->Id(), [](E) {})) << "C leads nothing";
    EXPECT_EQ(Posts("Clan/KickPlayerFromClan"), kicks);

    EXPECT_EQ(a->Run([&](std::string& h) { return a->system->KickPlayer(clanId, b->Id(), [&h](E e) { h = ClanErrorName(e); }); }),
              "None");
    At(kStart + 122);
    EXPECT_EQ(b->Get(clanId, seen), "None");
    EXPECT_EQ(Members(seen), 1u);
    EXPECT_FALSE(b->system->IsMember(b->Id(), clanId));
    EXPECT_FALSE(b->system->IsMember());

    // The expulsion's wait is the server's to know: B's own check lets the request go.
    EXPECT_TRUE(b->system->CanJoin());
    EXPECT_EQ(b->Join(clanId), "ExitDelayNotExpired") << "1706";
    At(kStart + 122 + 86401);
    EXPECT_EQ(b->Join(clanId), "None");
    EXPECT_TRUE(b->system->IsMember());

    const std::int64_t left = kStart + 122 + 86401;
    EXPECT_EQ(a->Run([&](std::string& h) { return a->system->Leave(clanId, [&h](E e) { h = ClanErrorName(e); }); }), "None");
    EXPECT_FALSE(a->system->IsMember());
    const std::size_t joins = Posts("Clan/JoinClan");
    EXPECT_FALSE(a->system->Join(clanId, [](std::shared_ptr<IClan>, E) {}));
    EXPECT_EQ(a->system->CalculateRemainigTimeToJoin(), 86400);
    EXPECT_EQ(Posts("Clan/JoinClan"), joins);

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
    EXPECT_EQ(seen->Description(), "still hot");
    EXPECT_EQ(seen->LeaderId(), b->Id());
}

} // namespace players

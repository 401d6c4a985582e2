/*
 * Puts several game clients against one local server in a single process, so that tests can play
 * players off against each other. A World owns the server and the application and makes the
 * clients, and one global count of seconds feeds both the server's clock and the devices' clocks.
 * A player logs in, is edited straight in the server's database, then logs in again to receive the
 * edits. Client operations return text: the name of the error the callback got, or a note that the
 * request was refused at once. The World has to outlive its clients, which hold a reference to its
 * application.
 */
#pragma once

// Players as clients of their own against the real local server.
#include "tests/server/login_Support.h"

#include "coresystems/chests/ChestModel.h"
#include "coresystems/clans/ClanJsonTypes.h"
#include "coresystems/clans/ClanMemberJsonCreationConverter.h"
#include "coresystems/clans/ClanSystem.h"
#include "coresystems/clans/DiClanSystemInstaller.h"
#include "coresystems/installers/DICharacterInstaller.h"
#include "coresystems/inventory/Inventory.h"
#include "coresystems/items/Item.h"
#include "coresystems/models/CoreSystemsDynamicModel.h"
#include "localserver/FrameworkStore.h"
#include "localserver/UserStore.h"
#include "server/gamedata/TaskInitWarehouses.h"
#include "server/gamedata/installers/DISalesInstaller.h"
#include "server/gamedata/installers/core/DIWarehousesInstaller.h"
#include "server/login/IDeviceClock.h"

#include <atomic>

// Players, each a client of its own: its own call engine, container, bus and preferences folder,
// logged in through the login task and filled by the warehouses task. They share the one application (the
// engine allows one) and the one device clock, and are stepped together until the asked client is answered.
namespace playerstest {

// The framework's fixture data, and the clock every scenario starts at.
inline const std::string kFixture = std::string(FIRE_TEST_DIR) + "/coresystems/fixtures/framework";
inline constexpr std::int64_t kStart = 1'700'000'000;

// Seconds since the Unix epoch. It is global so that the server's clock callback and each
// SharedClock read the same value, and atomic so that a read from another thread sees a whole one.
inline std::atomic<std::int64_t> g_now{0};

// Each client binds an instance of its own, but none holds any time itself: moving g_now moves all
// of them together.
class SharedClock final : public server::IDeviceClock {
public:
    std::chrono::system_clock::time_point UtcNow() override
    {
        return std::chrono::system_clock::time_point(std::chrono::seconds(g_now.load()));
    }
    // A zero offset makes local time equal UTC, so results do not depend on the time zone of the
    // machine running the tests.
    std::chrono::seconds UtcOffsetAt(std::chrono::system_clock::time_point) override { return std::chrono::seconds(0); }
};

// Handed out by pointer and not to be moved: the bus handlers capture this, and the analytics keep
// a pointer to the trace member.
class Client {
public:
    // The server must already be running, since its addresses are read here. The components are
    // created first, then bound in the container, and injected only once the container is built.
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
        // The root object owns both components. They exist before the container does, so their
        // dependencies arrive through the Inject calls after Build.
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
            std::make_shared<kernel::JsonSystem>(std::make_shared<coresystems::ClanMemberJsonCreationConverter>())));
        c.Bind<platform::net::IHttpClient>().FromInstance(std::static_pointer_cast<platform::net::IHttpClient>(http));
        c.Bind<server::IAuthenticationSystem>().FromInstance(
            std::static_pointer_cast<server::IAuthenticationSystem>(std::make_shared<logintest::FakeAuthentication>()));
        c.Bind<server::IDeviceClock>().FromInstance(std::static_pointer_cast<server::IDeviceClock>(std::make_shared<SharedClock>()));
        server::ServerTimeControllerInstaller::Install(c);
        c.BindInterfacesTo<server::WebCallDefaultScheduler>().AsSingle();
        c.BindInterfacesTo<server::CallSecuritySigner>().AsSingle();
        // Bound as plain pointers because the components belong to the root object, not to the
        // container.
        c.Bind<server::IWebCallEngine>().FromInstance(static_cast<server::IWebCallEngine*>(engine));
        c.Bind<server::IGenericDownloader>().FromInstance(static_cast<server::IGenericDownloader*>(downloader));
        c.Bind<server::CallFactory>().AsSingle();
        c.Bind<server::gamedata::IGameStaticModel, server::gamedata::GameStaticModel>()
            .To<server::gamedata::GameStaticModel>()
            .AsSingle();
        c.BindInterfacesAndSelfTo<coresystems::CoreSystemsDynamicModel>().AsSingle();
        c.Bind<server::UserModel>().AsSingle();
        c.BindInterfacesAndSelfTo<server::CallUserController>().AsSingle();
        c.BindFactory<server::CallUserLogin::Factory>().NonLazy();
        c.BindFactory<server::CallUserRegister::Factory>().NonLazy();
        c.BindFactory<server::CallGameDataRefresh::Factory>().NonLazy();
        server::core::DIWarehousesInstaller{}.InstallBindings(c);
        server::gamedata::DISalesInstaller{}.InstallBindings(c);
        c.BindFactory<coresystems::BuildingFactory>();
        c.BindFactory<coresystems::ItemFactory>();
        c.BindFactory<coresystems::InventoryFactory>();
        c.BindFactory<coresystems::ChestFactory>();
        coresystems::DICharacterInstaller{}.InstallBindings(c);
        coresystems::DiClanSystemInstaller{}.InstallBindings(c);
        // A constructor cannot use the fatal ASSERT macros of GoogleTest, so a failed build is
        // recorded as a test failure and construction goes on.
        EXPECT_TRUE(c.Build());
        // The container makes this model itself, so the player's own preferences can be handed
        // over only after Build, and they must be there before the first login.
        c.Resolve<server::gamedata::GameStaticModel>()->SetPreferences(prefs);
        c.Inject(*engine);
        c.Inject(*downloader);
        // Subscribed before any login starts, so the first one is counted too; LogIn waits for
        // this counter to rise.
        bus->SubscribeToGlobalBus<server::EventUserLoaded>(
            kernel::MessageHandler::Lambda<server::EventUserLoaded>([this](auto&) { ++logins; }));
        bus->SubscribeToGlobalBus<coresystems::ClanMemberJoinEvent>(
            kernel::MessageHandler::Lambda<coresystems::ClanMemberJoinEvent>([this](auto& e) { trace.push_back("joined " + e.ClanId); }));
        system = c.Resolve<coresystems::ClanSystem>();
        user = c.Resolve<server::UserModel>();
    }
    ~Client()
    {
        // The container goes first, while the components and the HTTP client it refers to still
        // exist. The folder goes last, and the error code keeps a file system error from being
        // thrown out of the destructor.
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
        // Remembering the count makes LogIn repeatable: on a second run it starts at 1 and waits
        // for 2, so the earlier login cannot pass for the new one.
        const int before = logins;
        auto* login = root->AddComponent<server::TaskLoginOrRegister>();
        container->Inject(*login);
        login->DoStart();
        // Both signs are required: the loaded event shows that the user arrived, and the completed
        // task shows that its remaining steps are done. Running out of time returns false before
        // the warehouses are touched.
        if (!callstest::StepAppUntil(_app, [&] { return logins > before && login->IsCompleted(); }, 20)) return false;
        auto* warehouses = root->AddComponent<server::gamedata::TaskInitWarehouses>();
        container->Inject(*warehouses);
        warehouses->DoStart();
        // No frames are stepped for this task, so it has to be complete by the time DoStart
        // returns; otherwise the login counts as failed.
        return warehouses->IsCompleted();
    }
    // Runs one clan operation to its callback; a refusal before any request says so.
    std::string Run(const std::function<bool(std::string&)>& op)
    {
        // Empty means "no answer yet", so the operation's callback must write some text. The
        // operation receives this string by reference.
        std::string heard;
        // A false return means that no answer is to be waited for; whatever the operation wrote
        // before refusing is appended.
        if (!op(heard)) return "refused locally: " + heard;
        // An answer given while the operation was still starting already satisfies the condition.
        // With no answer in time the test fails and an empty string is returned.
        EXPECT_TRUE(callstest::StepAppUntil(_app, [&] { return !heard.empty(); }, 20)) << "no answer";
        return heard;
    }
    // The clan is stored whatever the error is, so the returned name has to be checked as well. If
    // the callback does not run, out keeps its former value.
    std::string Get(const std::string& clanId, std::shared_ptr<coresystems::IClan>& out)
    {
        return Run([&](std::string& heard) {
            return system->GetClan(clanId, [&heard, &out](std::shared_ptr<coresystems::IClan> clan, coresystems::EClanOperationError e) {
                out = clan;
                heard = coresystems::ClanErrorName(e);
            });
        });
    }
    // Drops the clan that the callback delivers and returns just the error name; use Get to look
    // at the clan afterwards.
    std::string Join(const std::string& clanId)
    {
        return Run([&](std::string& heard) {
            return system->Join(clanId, [&heard](std::shared_ptr<coresystems::IClan>, coresystems::EClanOperationError e) { heard = coresystems::ClanErrorName(e); });
        });
    }
    std::string Id() const { return user->id_user; }

    std::string folder;
    std::shared_ptr<platform::engine::Preferences> prefs;
    std::shared_ptr<server::CoreServerSettings> settings;
    // Collects analytics entries and "joined" lines in the order they happen. It is declared
    // before analytics, which points at it, so it is destroyed after it.
    callstest::Trace trace;
    std::shared_ptr<logintest::LoginAnalytics> analytics;
    std::shared_ptr<kernel::MessageBusController> bus;
    std::shared_ptr<platform::net::HttpClient> http;
    std::shared_ptr<platform::di::Container> container;
    // A raw pointer released by Destroy in the destructor; the engine and the downloader below
    // live and die with it.
    platform::engine::GameObject* root = nullptr;
    server::WebCallJsonEngine* engine = nullptr;
    server::GenericDownloader* downloader = nullptr;
    std::shared_ptr<coresystems::ClanSystem> system;
    std::shared_ptr<server::UserModel> user;
    int logins = 0;

private:
    platform::engine::Application& _app;
};

// The local server on the test's fixture and clock, the one application, and the players' clients.
class World {
public:
    World(const std::string& content, std::int64_t start)
    {
        coresystems::RegisterClanJsonTypes();
        // Set before the server is created, so that nothing started here can read the counter's
        // initial zero or a time left by an earlier test.
        g_now = start;
        server = std::make_unique<logintest::Server>(content);
        server->server->SetClock([] { return g_now.load(); });
        platform::engine::ApplicationOptions o;
        o.consoleLog = false;
        // Running jobs one after another, together with the fixed seed, keeps runs repeatable.
        o.sequentialJobs = true;
        o.seed = 1;
        o.developmentBuild = true;
        o.dataFolder = callstest::TempDir("players-app");
        app = std::make_unique<platform::engine::Application>(o);
        app->Step(0.1f);
    }
    // A new player: registered by its first login, given its nick, gems and level on the server, then
    // logged in again so its client holds them.
    std::unique_ptr<Client> Player(const std::string& name, const std::string& nick, int level, int gems = 150)
    {
        auto client = std::make_unique<Client>(*app, *server->server, name);
        EXPECT_TRUE(client->LogIn()) << name << " registers";
        // The id exists only after the registering login, and the database edits below need it as
        // their key.
        const std::string id = client->Id();
        EXPECT_FALSE(id.empty());
        auto& db = server->server->Db();
        localserver::UserStore::SetNick(db, id, nick);
        localserver::UserStore::SetResource(db, id, "gems", gems);
        // The record's own id carries the user id, so it differs between players: user "u7" gets
        // "MAIN_PLAYER-u7" under the common key MAIN_PLAYER.
        localserver::FrameworkStore::Put(db, id, "characters", "MAIN_PLAYER",
                                         nlohmann::json{{"id", "MAIN_PLAYER-" + id}, {"level", level}}.dump());
        EXPECT_TRUE(client->LogIn()) << name << " logs in";
        // Had the folder lost the user, the second login would have registered a new one and the
        // edits would sit on an account nobody uses.
        EXPECT_EQ(client->Id(), id) << "the folder kept the player";
        return client;
    }
    // Both clocks, the server's and the devices'.
    static void At(std::int64_t seconds) { g_now = seconds; }
    // Counts the posts of all clients together, since they share one server; to measure one
    // action, compare with the count taken before it.
    std::size_t Posts(const std::string& route) { return server->Posts(route).size(); }

    // Declared before the application, so it is destroyed after it and is still there while the
    // application shuts down.
    std::unique_ptr<logintest::Server> server;
    std::unique_ptr<platform::engine::Application> app;
};

} // namespace playerstest

// Buildings against the local server: the real building system predicts each operation over the real call
// engine, the server runs the same rules on its stored records, and both sides are compared after each step.
#include "tests/server/login_Support.h"

#include "coresystems/buildings/BuildingEvents.h"
#include "coresystems/buildings/BuildingsEventsDispatcher.h"
#include "coresystems/characters/Character.h"
#include "coresystems/gacha/EventGachaCallSuccessful.h"
#include "coresystems/systems/BuildingSystem.h"
#include "coresystems/systems/ChestSystem.h"
#include "coresystems/systems/ItemSystem.h"
#include "localserver/FrameworkStore.h"
#include "localserver/UserStore.h"
#include "server/SyncErrorEvent.h"
#include "server/calls/BuildingCalls.h"
#include "server/calls/CatalogueCreators.h"
#include "server/gamedata/warehouses/BuildingWarehouse.h"
#include "server/gamedata/warehouses/CharacterWarehouse.h"
#include "server/gamedata/warehouses/ChestWarehouse.h"
#include "server/gamedata/warehouses/InventoryWarehouse.h"
#include "server/gamedata/warehouses/ItemWarehouse.h"
#include "server/login/IDeviceClock.h"

#include <atomic>

namespace {

using nlohmann::json;

// Plays the client's building, item and chest systems against a server held by the same test.
// SetUp logs a user in and seeds the same records on both sides; a test then performs an
// operation, waits for the replies and compares the client's model with the server's database.
// Comparing before the replies would find the client's prediction ahead of the server. One clock,
// g_now, feeds the server, the device clock and the systems, so moving it ages both sides equally.
// Scenario covers buildings, and ItemsAndChests adds items and chests on top of its login.
const std::string kFixture = std::string(FIRE_TEST_DIR) + "/coresystems/fixtures/framework";

// Tests only move this forward and SetUp does not reset it, so a later test starts where the
// former one stopped. Expectations must therefore rest on differences, not on the starting value.
// It is atomic so that it can be read from another thread than the test's.
std::atomic<std::int64_t> g_now{1'700'000'000};

class FakeClock final : public server::IDeviceClock {
public:
    std::chrono::system_clock::time_point UtcNow() override
    {
        return std::chrono::system_clock::time_point(std::chrono::seconds(g_now.load()));
    }
    std::chrono::seconds UtcOffsetAt(std::chrono::system_clock::time_point) override { return std::chrono::seconds(0); }
};

// The user's amounts as the shared user model holds them (the view-less stand-in of the user controller).
class ModelAmounts final : public ornavik::buildings::IResourceAmounts {
public:
    explicit ModelAmounts(std::shared_ptr<server::UserModel> user) : _user(std::move(user)) {}
    // An unknown resource reads as 0, the same as one that is used up.
    int32_t Get(const std::string& r) override
    {
        auto o = _user->Resource(r);
        return o ? o->Value() : 0;
    }
    // A negative amount takes away, with no floor at zero; an amount for a resource the user model
    // does not know is dropped.
    void Add(const std::string& r, int32_t amount) override
    {
        if (auto o = _user->Resource(r)) o->SetValue(o->Value() + amount);
    }

private:
    std::shared_ptr<server::UserModel> _user;
};

// Analytics errors with their messages, in the trace.
class ScenarioAnalytics final : public server::analytics::IAnalyticsProvider {
public:
    explicit ScenarioAnalytics(callstest::Trace* trace) : _trace(trace) {}
    void Initialize() override {}
    void SetUserId(const std::string&) override {}
    void SetCurrencyCode(const std::string&) override {}
    void Resume() override {}
    // Other kinds of event are accepted without a trace line. The "error " and "resource "
    // prefixes matter: Ended counts lines by them and the tests filter and cut by them.
    bool SendEvent(const server::analytics::IEvent& e) override
    {
        if (auto* error = dynamic_cast<const server::analytics::ErrorEvent*>(&e))
            _trace->push_back("error " + error->Name() + " " + error->Message);
        else if (auto* r = dynamic_cast<const server::analytics::ResourceEvent*>(&e))
            _trace->push_back("resource " + server::analytics::ToString(r->OperationType()) + " " + r->ItemType() + " " +
                              r->ItemId() + " " + r->ResourceType() + " " + std::to_string(r->ResourceAmount()));
        return true;
    }

private:
    callstest::Trace* _trace;
};

struct Scenario : ::testing::Test {
    std::unique_ptr<logintest::Server> server;
    std::unique_ptr<platform::engine::Application> app;
    std::shared_ptr<logintest::ScriptedGetClient> http;
    std::shared_ptr<server::CoreServerSettings> settings;
    callstest::Trace trace;
    std::shared_ptr<ScenarioAnalytics> analytics;
    std::shared_ptr<kernel::MessageBusController> bus;
    std::shared_ptr<logintest::FakeAuthentication> auth = std::make_shared<logintest::FakeAuthentication>();
    std::shared_ptr<platform::di::Container> container;
    platform::engine::GameObject* root = nullptr;
    server::WebCallJsonEngine* engine = nullptr;
    server::TaskLoginOrRegister* task = nullptr;
    std::shared_ptr<coresystems::BuildingSystem> system;
    std::shared_ptr<server::gamedata::GameDynamicModel> model;
    // Codes in order of arrival. ExpectSameAsServer requires this to be empty, so a test that
    // provokes an error must clear it before comparing again.
    std::vector<int> syncErrors;
    std::string userId;
    platform::engine::LogCapture log;

    // Works in a fixed order: server and application, engine components, container, login, then
    // the main character and the building system, each stage using what the former one made. The
    // ASSERT lines leave SetUp early, and GoogleTest then skips the test body.
    void SetUp() override
    {
        server = std::make_unique<logintest::Server>(kFixture);
        // Set before the login, so every time the server stores comes from the clock the tests
        // move.
        server->server->SetClock([] { return g_now.load(); });
        platform::engine::ApplicationOptions o;
        o.consoleLog = false;
        o.sequentialJobs = true;
        o.seed = 1;
        o.dataFolder = callstest::TempDir("framework-client");
        app = std::make_unique<platform::engine::Application>(o);
        http = std::make_shared<logintest::ScriptedGetClient>();
        settings = std::make_shared<server::CoreServerSettings>();
        settings->setDevelopmentBuild(true);
        settings->SetBuiltinAddresses(server->server->BaseUrl(), server->server->StorageUrl());
        settings->SetSigningSecret(callstest::kSecret);
        analytics = std::make_shared<ScenarioAnalytics>(&trace);
        bus = std::make_shared<kernel::MessageBusController>(std::make_shared<kernel::MessageBus>());
        root = platform::engine::GameObject::Create("Server");
        // The components are made before the container exists, so they are bound as plain
        // instances and get their own dependencies later through Inject.
        engine = root->AddComponent<server::WebCallJsonEngine>();
        auto* downloader = root->AddComponent<server::GenericDownloader>();
        auto* geoIp = root->AddComponent<server::CallGeoIp>();
        task = root->AddComponent<server::TaskLoginOrRegister>();

        container = platform::di::Container::Create(nullptr, "framework scenario");
        auto& c = *container;
        c.Bind<server::CoreServerSettings>().FromInstance(settings);
        c.Bind<kernel::KernelSettings>().FromInstance(std::make_shared<kernel::KernelSettings>());
        c.Bind<kernel::GameSettings>().FromInstance(std::make_shared<kernel::GameSettings>());
        // The cast makes the instance's pointer type match the bound interface; the bindings below
        // do the same.
        c.Bind<server::analytics::IAnalyticsProvider>().FromInstance(std::static_pointer_cast<server::analytics::IAnalyticsProvider>(analytics));
        c.Bind<kernel::IMessageBusGlobalSubscriber>().FromInstance(std::static_pointer_cast<kernel::IMessageBusGlobalSubscriber>(bus));
        c.Bind<kernel::IJsonSystem>().FromInstance(std::static_pointer_cast<kernel::IJsonSystem>(std::make_shared<kernel::JsonSystem>(nullptr)));
        c.Bind<platform::net::IHttpClient>().FromInstance(std::static_pointer_cast<platform::net::IHttpClient>(http));
        c.Bind<server::IAuthenticationSystem>().FromInstance(std::static_pointer_cast<server::IAuthenticationSystem>(auth));
        c.Bind<server::IDeviceClock>().FromInstance(std::static_pointer_cast<server::IDeviceClock>(std::make_shared<FakeClock>()));
        server::ServerTimeControllerInstaller::Install(c);
        c.BindInterfacesTo<server::WebCallDefaultScheduler>().AsSingle();
        c.BindInterfacesTo<server::CallSecuritySigner>().AsSingle();
        c.Bind<server::IWebCallEngine>().FromInstance(static_cast<server::IWebCallEngine*>(engine));
        c.Bind<server::IGenericDownloader>().FromInstance(static_cast<server::IGenericDownloader*>(downloader));
        c.Bind<server::ICallGeoIp>().FromInstance(static_cast<server::ICallGeoIp*>(geoIp));
        c.Bind<server::CallFactory>().AsSingle();
        c.Bind<server::gamedata::IGameStaticModel, server::gamedata::GameStaticModel>().To<server::gamedata::GameStaticModel>().AsSingle();
        c.Bind<server::gamedata::IGameDynamicModel, server::gamedata::GameDynamicModel>().To<server::gamedata::GameDynamicModel>().AsSingle();
        c.Bind<server::UserModel>().AsSingle();
        c.BindInterfacesAndSelfTo<server::CallUserController>().AsSingle();
        c.BindFactory<server::CallUserLogin::Factory>().NonLazy();
        c.BindFactory<server::CallUserRegister::Factory>().NonLazy();
        c.BindFactory<server::CallGameDataRefresh::Factory>().NonLazy();
        c.Bind<server::gamedata::IWarehouse<coresystems::Building>>().To<server::gamedata::BuildingWarehouse>().AsSingle();
        c.Bind<server::gamedata::IWarehouse<coresystems::Character>>().To<server::gamedata::CharacterWarehouse>().AsSingle();
        c.Bind<ornavik::buildings::BuildingsController>().AsSingle();
        c.BindFactory<coresystems::BuildingFactory>();
        c.Bind<coresystems::BuildingSystem>().AsSingle();
        server::RegisterBuildingCallCreators(c);
        server::RegisterItemCallCreators(c);
        server::RegisterChestCallCreators(c);
        ASSERT_TRUE(c.Build());
        // AddComponent made these four, not the container, so their dependencies are filled in by
        // hand. This has to follow Build, and it comes before the first frame and before the login
        // starts.
        c.Inject(*engine);
        c.Inject(*downloader);
        c.Inject(*geoIp);
        c.Inject(*task);
        bus->SubscribeToGlobalBus<server::SyncErrorEvent>(kernel::MessageHandler::Lambda<server::SyncErrorEvent>(
            [this](auto& e) { syncErrors.push_back(e.ErrorCode); }));
        // Counts each successful call of any kind, which is half of what Ended adds up.
        bus->SubscribeToGlobalBus<server::OnCallBaseOk>(
            kernel::MessageHandler::Lambda<server::OnCallBaseOk>([this](auto&) { ++okCalls; }));
        bus->SubscribeToGlobalBus<server::EventUserLoaded>(
            kernel::MessageHandler::Lambda<server::EventUserLoaded>([this](auto&) { trace.push_back("EventUserLoaded"); }));
        app->Step(0.1f);

        task->DoStart();
        ASSERT_TRUE(callstest::StepAppUntil(*app, [&] { return callstest::TraceHas(trace, "EventUserLoaded"); }, 20));
        userId = c.Resolve<server::UserModel>()->id_user;
        // The login's own calls were counted too. Left in, they would let the first Pump return
        // before its reply had come.
        okCalls = 0;
        ASSERT_FALSE(userId.empty());

        // The main character, on both sides.
        auto& db = server->server->Db();
        // Written straight to the server's database, with the matching client record made by hand
        // below, because the login is already over. Both start at level 0 with no experience, so
        // later gains can be compared.
        localserver::FrameworkStore::Put(db, userId, "characters", "MAIN_PLAYER", R"({"id":"MAIN_PLAYER","templateId":"hero","level":0,"xp":0})");
        model = c.Resolve<server::gamedata::GameDynamicModel>();
        auto hero = std::make_shared<coresystems::CharacterDynamicModel>();
        hero->id = "MAIN_PLAYER";
        hero->templateId = "hero";
        model->SetCharacter("MAIN_PLAYER", hero);
        // The system looks the character up in the warehouse while the comparison reads the model;
        // both hold the same record, so experience earned through one shows in the other.
        c.Resolve<server::gamedata::IWarehouse<coresystems::Character>>()->Register(
            "MAIN_PLAYER", std::make_shared<coresystems::Character>(nullptr, hero));

        system = c.Resolve<coresystems::BuildingSystem>();
        // The system gets the same model, warehouses and user amounts that the replies update. Its
        // clock is 32 bits wide: g_now starts at 1,700,000,000, below the limit of 2,147,483,647.
        system->SetServices(c.Resolve<ornavik::buildings::BuildingsController>(), c.Resolve<server::gamedata::IGameStaticModel>(),
                            model, c.Resolve<server::gamedata::IWarehouse<coresystems::Building>>(),
                            c.Resolve<server::gamedata::IWarehouse<coresystems::Character>>(),
                            std::make_shared<ModelAmounts>(c.Resolve<server::UserModel>()), [] { return static_cast<int32_t>(g_now.load()); });
        system->Init();
    }
    // GoogleTest calls this even when SetUp stopped at an ASSERT, hence the null checks. The
    // container goes first, while the application and its components still exist.
    void TearDown() override
    {
        if (container) container->Dispose();
        app.reset();
        if (http) http->Shutdown();
    }

    // Counts requests the server has observed, which can be ahead of the replies the client has
    // handled; use Pump to wait for those.
    std::size_t Posts(const std::string& route) { return server->Posts(route).size(); }
    // Calls that ended: successes (each publishes OnCallBaseOk) and the building system's failures (each sends
    // its analytics error).
    int Ended() const
    {
        // Recounted from the whole trace on each call, so clearing the trace in the middle of a
        // test would push the total below `awaited` and the next Pump would time out.
        int n = okCalls;
        for (const auto& t : trace) n += t.rfind("error BUILDING", 0) == 0 ? 1 : 0;
        return n;
    }
    // Pumps frames until `replies` more calls have ended (a faulted route never reaches the request observer).
    void Pump(const std::string& route, int replies = 1)
    {
        // The target is a running total. After two pumps of one reply each it is 2, and the next
        // waits for a third. A call left unpumped would satisfy the following Pump too early, so
        // each call sent by the system must be counted once. The route only labels the failure
        // message and does not filter.
        awaited += replies;
        ASSERT_TRUE(callstest::StepAppUntil(*app, [&] { return Ended() >= awaited; }, 20)) << route;
    }
    int okCalls = 0;
    int awaited = 0;

    // Every building's record, the amounts and the main character's experience agree with the server's.
    void ExpectSameAsServer(const std::string& step)
    {
        EXPECT_TRUE(syncErrors.empty()) << step;
        auto& db = server->server->Db();
        auto stored = localserver::FrameworkStore::List(db, userId, "buildings");
        // The loop below walks the server's records only; this count catches a building that
        // exists on the client alone.
        EXPECT_EQ(stored.size(), model->Buildings().size()) << step;
        for (const auto& [id, text] : stored) {
            json serverRecord = json::parse(text);
            auto client = model->GetBuilding(id);
            ASSERT_NE(client, nullptr) << step << " " << id;
            // A field missing from the stored record reads as 0, so it agrees with a client value
            // of 0 and with nothing else.
            for (auto [field, value] : {std::pair{"level", client->level}, {"storedResources", client->storedResources},
                                        {"lastProductionTime", client->lastProductionTime}, {"startBuildTime", client->startBuildTime},
                                        {"bIsBuilding", client->bIsBuilding}, {"bIsBoosted", client->bIsBoosted},
                                        {"boostStartTime", client->boostStartTime}})
                EXPECT_EQ(serverRecord.value(field, 0), value) << step << " " << id << " " << field;
            EXPECT_EQ(serverRecord.value("templateId", std::string()), client->templateId) << step;
        }
        auto user = container->Resolve<server::UserModel>();
        for (const char* r : {"wood", "stone", "gems", "workers", "gold"}) {
            auto o = user->Resource(r);
            // A missing resource counts as -1 on either side, so absent on both agrees, while
            // absent on one differs even from an amount of 0.
            EXPECT_EQ(localserver::UserStore::ResourceAmount(db, userId, r).value_or(-1), o ? o->Value() : -1) << step << " " << r;
        }
        // Without a stored character the experience reads as -1, which the client's value does not
        // match, so a lost record fails here instead of passing as zero.
        json hero = json::parse(localserver::FrameworkStore::Get(db, userId, "characters", "MAIN_PLAYER").value_or("{}"));
        EXPECT_EQ(hero.value("xp", -1), model->GetMainCharacter()->xp()) << step;
    }
};

// Follows one mine through creation, finish, collection, boost, upgrade and cancellation, then a
// farm cancelled early and one refused. The order matters: each step relies on the amounts, the
// level and the time left by the one before.
TEST_F(Scenario, BuildingsAgreeWithTheServerAtEveryStep)
{
    ASSERT_EQ(system->Create("MAIN_BUILDING", "MAIN_BUILDING"), 200);
    Pump("BuildingService/CreateMainBuilding", 1);
    // The main building's request carries no Id; the comparison that follows shows that both sides
    // still store it under the same one.
    EXPECT_FALSE(server->Posts("BuildingService/CreateMainBuilding")[0].second.contains("Id"));
    ExpectSameAsServer("main building");

    ASSERT_EQ(system->Create("m1", "MINE"), 200);
    Pump("BuildingService/Create", 1);
    ExpectSameAsServer("timed creation");
    EXPECT_EQ(container->Resolve<server::UserModel>()->Resource("wood")->Value(), 900);
    // The mine holds the only worker until it is finished.
    EXPECT_EQ(container->Resolve<server::UserModel>()->Resource("workers")->Value(), 0);
    EXPECT_EQ(localserver::FrameworkStore::List(server->server->Db(), userId, "buildings").size(), 2u);

    // One second short of the 60-second build, so the client refuses with 202. The next second
    // completes it and the same call succeeds.
    g_now += 59;
    EXPECT_EQ(system->FinishBuild("m1"), 202);
    g_now += 1;
    ASSERT_EQ(system->FinishBuild("m1"), 200);
    Pump("BuildingService/FinishLevelUp", 1);
    // A single post shows that the early attempt never left the client.
    EXPECT_EQ(Posts("BuildingService/FinishLevelUp"), 1u);
    ExpectSameAsServer("finish");
    EXPECT_EQ(model->GetMainCharacter()->xp(), 10);

    g_now += 1800;
    // Half an hour since the finish yields 30, which is a rate of 60 per hour.
    EXPECT_EQ(system->CollectResources("m1"), 30);
    Pump("BuildingService/Collect", 1);
    ExpectSameAsServer("collect");

    ASSERT_EQ(system->BoostProduction("m1"), 200);
    Pump("BuildingService/Boost", 1);
    ExpectSameAsServer("boost");

    g_now += 3600;
    // One call by the test but two requests, Produce and Collect, so the pump below waits for two
    // replies although it names one route.
    system->ProduceAndCollectResources("m1");
    Pump("BuildingService/Collect", 2);
    EXPECT_EQ(Posts("BuildingService/Produce"), 1u);
    ExpectSameAsServer("produce and collect");

    ASSERT_EQ(system->Build("m1", 0), 200);
    Pump("BuildingService/LevelUp", 1);
    ExpectSameAsServer("upgrade");
    // Analytics follow the validated replies: the timed creation, the finish and the upgrade (whose level
    // stays the old one while it is built) send none.
    std::vector<std::string> resources;
    // The trace reaches back to the start of the test, so this gathers the resource lines of all
    // steps so far, without the START ones.
    for (const auto& t : trace)
        if (t.rfind("resource ", 0) == 0 && t.find(" START ") == std::string::npos) resources.push_back(t);
    EXPECT_EQ(resources, (std::vector<std::string>{"resource Addition Collect MINE gold 30",
                                                   "resource Substraction Boost BOOST-Gold mine gems 5",
                                                   "resource Addition Collect MINE gold 70"}));
    ASSERT_EQ(system->CancelBuild("m1"), 200);
    Pump("BuildingService/CancelLevelUp", 1);
    ExpectSameAsServer("cancel");

    // A creation cancelled before either reply.
    ASSERT_EQ(system->Create("f1", "FARM"), 200);
    // Sent while the creation is still under way, so two replies are due and the server has to
    // handle the creation before the cancellation.
    ASSERT_EQ(system->CancelBuild("f1"), 200);
    Pump("BuildingService/CancelLevelUp", 2);
    ExpectSameAsServer("cancelled creation");
    EXPECT_EQ(model->GetBuilding("f1"), nullptr);
    EXPECT_FALSE(localserver::FrameworkStore::Get(server->server->Db(), userId, "buildings", "f1").has_value());
    bool listed = false;
    // The record is gone from the model and from the server, but the system's own list still holds
    // the building object. Code that walks this list cannot take a model record for granted.
    for (const auto& b : system->buildings) listed = listed || b->Id() == "f1";
    EXPECT_TRUE(listed);

    // A prediction the client refuses sends nothing.
    const std::size_t creates = Posts("BuildingService/Create");
    EXPECT_EQ(system->Create("f2", "FARM"), 200);
    // The first farm has just taken the only worker, so the second is turned down on the client
    // with 217.
    EXPECT_EQ(system->Create("f3", "FARM"), 217);
    Pump("BuildingService/Create", 1);
    // Two creations were tried and the count rises by one, so the refused one sent no request.
    EXPECT_EQ(Posts("BuildingService/Create"), creates + 1);
    ExpectSameAsServer("worker busy");
}

// Two ways to disagree: calls sent directly with a time the server rejects, and operations the
// client predicts from a record that no longer matches the stored one.
TEST_F(Scenario, RefusedRequestsReachTheFailureCallbackAndDisagreementsRaiseOneSyncError)
{
    ASSERT_EQ(system->Create("MAIN_BUILDING", "MAIN_BUILDING"), 200);
    ASSERT_EQ(system->Create("m1", "MINE"), 200);
    Pump("BuildingService/Create", 2);

    auto factory = container->Resolve<server::CallFactory>();
    // Bypasses the building system, so nothing is predicted and no building error is traced. Such
    // calls are outside Pump's count, which is why this steps the application itself. It must do
    // so before returning, as the failure callback writes to a local variable.
    auto send = [&](auto call, int32_t time) {
        bool failed = false;
        call->Id("m1");
        call->Time(time);
        call->Call({}, [&](server::CallBase&) { failed = true; });
        EXPECT_TRUE(callstest::StepAppUntil(*app, [&] { return failed; }, 20));
        return failed;
    };
    const auto before = localserver::FrameworkStore::Get(server->server->Db(), userId, "buildings", "m1");
    // An hour ahead would more than cover the 60-second build, yet the server refuses: it does not
    // take the caller's time as given. The next call, one second in the past, is refused as well.
    EXPECT_TRUE(send(factory->Create<server::CallFinishLevelUp>(), static_cast<int32_t>(g_now + 3600)));
    EXPECT_TRUE(send(factory->Create<server::CallCollect>(), static_cast<int32_t>(g_now - 1)));
    // The whole stored text is compared, so a refused call may not have altered a single field.
    EXPECT_EQ(localserver::FrameworkStore::Get(server->server->Db(), userId, "buildings", "m1"), before);

    // The server's record already building: the client predicts, the server refuses, one sync error.
    g_now += 60;
    ASSERT_EQ(system->FinishBuild("m1"), 200);
    Pump("BuildingService/FinishLevelUp", 1);
    // Besides the finish, this covers the two refused direct calls: their failures reached the
    // callback but raised no sync error.
    ASSERT_TRUE(syncErrors.empty());
    json record = json::parse(*localserver::FrameworkStore::Get(server->server->Db(), userId, "buildings", "m1"));
    // Only the stored level goes up by one. The client still has the old level, so its own check
    // returns 200 and the server answers 216.
    record["level"] = record["level"].get<int>() + 1;
    localserver::FrameworkStore::Put(server->server->Db(), userId, "buildings", "m1", record.dump());
    ASSERT_EQ(system->Build("m1", 0), 200);
    Pump("BuildingService/LevelUp", 1);
    EXPECT_EQ(syncErrors, std::vector<int>{216});

    // A stale client: the server's main building is already under construction, so it refuses.
    syncErrors.clear();
    json main = json::parse(*localserver::FrameworkStore::Get(server->server->Db(), userId, "buildings", "MAIN_BUILDING"));
    // Changed in the database alone; the client's main building is not under construction there,
    // so its check passes and only the server refuses.
    main["bIsBuilding"] = 1;
    localserver::FrameworkStore::Put(server->server->Db(), userId, "buildings", "MAIN_BUILDING", main.dump());
    ASSERT_EQ(system->Build("MAIN_BUILDING", 0), 200);
    Pump("BuildingService/LevelUp", 1);
    EXPECT_EQ(syncErrors, std::vector<int>{216});
}

// Lets each operation pass the client's checks and has the server fail it. Later steps build on
// the earlier ones although the server refused them: the mine can be finished after its creation
// failed, because the client keeps its prediction. The two sides drift apart on purpose, so
// ExpectSameAsServer is not used here.
TEST_F(Scenario, EachFailedCallSendsItsTextAndASyncError)
{
    ASSERT_EQ(system->Create("MAIN_BUILDING", "MAIN_BUILDING"), 200);
    Pump("BuildingService/CreateMainBuilding");
    // Has to be set before the operation. By default it covers one call, so a route used twice,
    // such as LevelUp, needs it twice. The code 777 is what the error texts and the sync errors
    // must repeat.
    auto fault = [&](const char* route, int count = 1) { server->server->InjectFault(route, localserver::Fault::WithResult(2, 777, count)); };
    fault("BuildingService/Create");
    ASSERT_EQ(system->Create("m1", "MINE"), 200);
    Pump("BuildingService/Create");
    // The client's mine is due after 60 seconds whether or not the server accepted it.
    g_now += 60;
    fault("BuildingService/FinishLevelUp");
    ASSERT_EQ(system->FinishBuild("m1"), 200);
    Pump("BuildingService/FinishLevelUp");
    // At 60 per hour, 600 seconds give the mine 10 to collect.
    g_now += 600;
    fault("BuildingService/Collect");
    system->CollectResources("m1");
    Pump("BuildingService/Collect");
    fault("BuildingService/Produce");
    fault("BuildingService/Collect");
    system->ProduceAndCollectResources("m1");
    // Both requests of the pair fail, and each sends its own error, so two endings are awaited.
    Pump("BuildingService/Produce", 2);
    fault("BuildingService/Boost");
    ASSERT_EQ(system->BoostProduction("m1"), 200);
    Pump("BuildingService/Boost");
    fault("BuildingService/LevelUp");
    ASSERT_EQ(system->Build("m1", 0), 200);
    Pump("BuildingService/LevelUp");
    fault("BuildingService/CancelLevelUp");
    // Ends the upgrade started above, so that the instant one can begin from an idle building.
    ASSERT_EQ(system->CancelBuild("m1"), 200);
    Pump("BuildingService/CancelLevelUp");
    fault("BuildingService/LevelUpInstantly");
    ASSERT_EQ(system->BuildInstantly("m1", 0), 200);
    Pump("BuildingService/LevelUpInstantly");
    fault("BuildingService/CreateInstantly");
    ASSERT_EQ(system->CreateInstantly("f1", "FARM"), 200);
    Pump("BuildingService/CreateInstantly");
    fault("BuildingService/LevelUp");
    // Starts another timed build so that FinishBuildInstantly has one to complete.
    ASSERT_EQ(system->Build("m1", 1), 200);
    Pump("BuildingService/LevelUp");
    fault("BuildingService/FinishLevelUpInstantly");
    ASSERT_EQ(system->FinishBuildInstantly("m1"), 200);
    Pump("BuildingService/FinishLevelUpInstantly");

    std::vector<std::string> errors;
    for (const auto& t : trace)
        if (t.rfind("error BUILDING", 0) == 0) errors.push_back(t.substr(6));
    // In the order the operations were sent. A failed upgrade shares the name
    // BUILDING_CREATE_FAILED with a failed creation; only the text tells them apart.
    const std::vector<std::string> expected = {
        "BUILDING_CREATE_FAILED Failed to create building of type MINE with error code 777",
        "BUILDING_FINISH_FAILED Failed to finish construction of building m1(MINE) with error code 777",
        "BUILDING_COLLECT_FAILED Failed to collect resources from building m1(MINE) with error code 777",
        "BUILDING_PRODUCE_FAILED Failed to produce resources from building m1(MINE) with error code 777",
        "BUILDING_COLLECT_FAILED Failed to collect resources from building m1(MINE) with error code 777",
        "BUILDING_BOOST_FAILED Failed to boost production of building m1(MINE) with error code 777",
        "BUILDING_CREATE_FAILED Failed to upgrade building m1(MINE) to level 0 with error code 777",
        "BUILDING_CANCEL_FAILED Failed to cancel construction of building m1(MINE) with error code 777",
        "BUILDING_BUILD_INSTANTLY_FAILED Failed to upgrade building m1(MINE) to level 0 using premium with error code 777",
        "BUILDING_CREATE_INSTANTLY_FAILED Failed to create building of type FARM using premium with error code 777",
        "BUILDING_CREATE_FAILED Failed to upgrade building m1(MINE) to level 1 with error code 777",
        "BUILDING_FINISH_INSTANTLY_FAILED Failed to finish building m1(MINE) using premium with error code 777",
    };
    EXPECT_EQ(errors, expected);
    // One code for each of the twelve errors, so no failure raises a second sync error and none
    // goes without.
    EXPECT_EQ(syncErrors, std::vector<int>(expected.size(), 777));
}

// Items and chests: the client's systems against the same server, the user's records seeded on both sides as
// a login would deliver them.
struct ItemsAndChests : Scenario {
    std::shared_ptr<server::gamedata::ItemWarehouse> items = std::make_shared<server::gamedata::ItemWarehouse>();
    std::shared_ptr<server::gamedata::InventoryWarehouse> inventories = std::make_shared<server::gamedata::InventoryWarehouse>();
    std::shared_ptr<server::gamedata::ChestWarehouse> chests = std::make_shared<server::gamedata::ChestWarehouse>();
    std::shared_ptr<coresystems::ItemSystem> itemSystem = std::make_shared<coresystems::ItemSystem>();
    std::shared_ptr<coresystems::ChestSystem> chestSystem = std::make_shared<coresystems::ChestSystem>();
    // Notes whether the gacha event or the caller's callback came first. An entry here also ends
    // the second wait in PumpPosts.
    std::vector<std::string> order;

    void SetUp() override
    {
        // Has to come first: the seeding below needs the user id, the database and the container
        // that the login leaves behind.
        Scenario::SetUp();
        auto& db = server->server->Db();
        using localserver::FrameworkStore;
        FrameworkStore::Put(db, userId, "inventories", "A", R"({"id":"A","templateId":"EQUIPMENT","level":0,"slots":[{"position":3,"itemId":"sw"}]})");
        FrameworkStore::Put(db, userId, "inventories", "B",
                            R"({"id":"B","templateId":"PLAYERBASE","level":0,"slots":[{"position":0,"itemId":"pl"},{"position":1,"itemId":"ir"},{"position":2,"itemId":"sh"}]})");
        FrameworkStore::Put(db, userId, "items", "sw", R"({"id":"sw","templateId":"sword","level":0,"quantity":1})");
        FrameworkStore::Put(db, userId, "items", "pl", R"({"id":"pl","templateId":"plank","level":0,"quantity":9})");
        FrameworkStore::Put(db, userId, "items", "ir", R"({"id":"ir","templateId":"iron","level":0,"quantity":2})");
        FrameworkStore::Put(db, userId, "items", "sh", R"({"id":"sh","templateId":"shield","level":0,"quantity":5})");
        FrameworkStore::Put(db, userId, "playerChests", "c1", R"({"id":"c1","templateId":"wooden","isOpening":false})");
        kernel::JsonSystem json(nullptr);
        // The client's model is filled from the server's own stored maps, so both sides start from
        // the same JSON and a seed has to be written only once.
        json.PopulateObject(FrameworkStore::DynamicMaps(db, userId).dump(), *model);
        auto staticModel = container->Resolve<server::gamedata::IGameStaticModel>();
        // Items are registered before the inventories, whose slots refer to them by id through
        // this warehouse.
        for (const auto& id : model->Items())
            items->Register(id, std::make_shared<coresystems::Item>(staticModel->GetItem(model->GetItem(id)->templateId), model->GetItem(id)));
        for (const auto& id : model->Inventories()) {
            auto inventory = std::make_shared<coresystems::Inventory>();
            // Given before Init, so the inventory can already reach its items and the model when
            // its slots are set up.
            inventory->SetServices(items, model);
            inventory->Init(staticModel->GetInventory(model->GetInventory(id)->templateId), model->GetInventory(id));
            inventories->Register(id, inventory);
        }
        for (const auto& id : model->PlayerChests()) {
            auto chest = std::make_shared<coresystems::ChestModel>();
            chest->Init(model->GetPlayerChest(id), staticModel->GetChest(model->GetPlayerChest(id)->templateId));
            chests->Register(id, chest);
        }
        auto user = container->Resolve<server::UserModel>();
        auto calls = container->Resolve<server::CallFactory>();
        // The amounts wrap the shared user model, so what an operation spends is what the
        // comparison later reads.
        coresystems::ItemWorld world{items, inventories, staticModel, model, std::make_shared<ModelAmounts>(user), {}, {}};
        itemSystem->SetServices(world, calls, container->Resolve<kernel::IMessageBusGlobalSubscriber>(),
                                [] { return static_cast<int32_t>(g_now.load()); });
        // The chest system reads the same clock as the others, only converted to its own time
        // type.
        chestSystem->SetServices(model, staticModel, chests, container->Resolve<ornavik::buildings::BuildingsController>(), calls,
                                 [] { return coresystems::ChestChecks::FromUnixSeconds(g_now.load()); },
                                 [user](const std::string& r) { auto o = user->Resource(r); return o ? o->Value() : 0; });
        bus->SubscribeToGlobalBus<coresystems::EventGachaCallSuccessful>(
            kernel::MessageHandler::Lambda<coresystems::EventGachaCallSuccessful>([this](auto&) { order.push_back("event"); }));
    }
    // Pumps until `count` posts of the route have reached the server and the frames after them ran.
    void PumpPosts(const std::string& route, std::size_t count)
    {
        ASSERT_TRUE(callstest::StepAppUntil(*app, [&] { return Posts(route) >= count; }, 20)) << route;
        // The server sees a post before the client has handled the reply, so a second wait follows
        // for a success, a sync error or an entry in `order`. Its outcome is not asserted: if the
        // time runs out, the comparison after it decides.
        const int ok = okCalls;
        const std::size_t errors = syncErrors.size();
        callstest::StepAppUntil(*app, [&] { return okCalls > ok || syncErrors.size() > errors || !order.empty(); }, 5);
    }
    void ExpectItemsAsServer(const std::string& step)
    {
        EXPECT_TRUE(syncErrors.empty()) << step;
        auto& db = server->server->Db();
        kernel::JsonSystem json(nullptr);
        for (const auto& [id, text] : localserver::FrameworkStore::List(db, userId, "inventories")) {
            // The stored text is read into the model type and written out again, so differences in
            // key order or spacing do not count, only values.
            coresystems::InventoryDynamicModel stored;
            json.PopulateObject(text, stored);
            auto client = model->GetInventory(id);
            ASSERT_NE(client, nullptr) << step;
            EXPECT_EQ(json.SerializeObject(stored), json.SerializeObject(*client)) << step << " " << id;
        }
        auto stored = localserver::FrameworkStore::List(db, userId, "items");
        // Catches an item left on the client alone, for example one whose last piece was removed
        // only on the server.
        EXPECT_EQ(stored.size(), model->Items().size()) << step;
        for (const auto& [id, text] : stored) {
            server::gamedata::ItemDynamicModel record;
            json.PopulateObject(text, record);
            auto client = model->GetItem(id);
            ASSERT_NE(client, nullptr) << step << " " << id;
            EXPECT_EQ(record.quantity, client->quantity) << step << " " << id;
            EXPECT_EQ(record.level, client->level) << step << " " << id;
        }
        auto user = container->Resolve<server::UserModel>();
        // Both resources must exist in the user model, as the client's side has no fallback here.
        for (const char* r : {"gold", "gems"})
            EXPECT_EQ(localserver::UserStore::ResourceAmount(db, userId, r).value_or(-1), user->Resource(r)->Value()) << step << " " << r;
    }
};

// Each step starts from the slots and quantities the previous one left, with 300 as the success
// code throughout. PumpPosts takes the total for its route, so the second Remove waits for 2.
TEST_F(ItemsAndChests, ItemOperationsAgreeWithTheServer)
{
    ASSERT_EQ(itemSystem->Move("A", 3, "B", 5), 300);
    PumpPosts("InventoryService/Move", 1);
    ExpectItemsAsServer("move");
    // Puts the sword in slot 6, which is where the last move of this test picks it up.
    ASSERT_EQ(itemSystem->Swap("B", 5, 6), 300);
    PumpPosts("InventoryService/Swap", 1);
    ExpectItemsAsServer("swap");
    // Two of the five shields go and three stay; the next call removes exactly those three, which
    // empties the slot.
    ASSERT_EQ(itemSystem->Remove("B", 2, 2), 300);
    PumpPosts("InventoryService/Remove", 1);
    ExpectItemsAsServer("remove 2 of 5");
    ASSERT_EQ(itemSystem->Remove("B", 2, 3), 300);
    PumpPosts("InventoryService/Remove", 2);
    ExpectItemsAsServer("remove the rest");
    bool improved = false;
    ASSERT_EQ(itemSystem->ImproveItem("sw", inventories->Find("B"), [&](bool ok) { improved = ok; }), 300);
    PumpPosts("ItemService/ImproveItem", 1);
    // The callback must have run by the time PumpPosts returns, so this also checks that the reply
    // was handled and not just sent.
    EXPECT_TRUE(improved);
    ExpectItemsAsServer("improve");
    bool crafted = false;
    ASSERT_EQ(itemSystem->CraftItem("axe", inventories->Find("B"), [&](bool ok) { crafted = ok; }, 1), 300);
    PumpPosts("Item/Craft", 1);
    EXPECT_TRUE(crafted);
    ExpectItemsAsServer("craft using up the iron");

    // A reply that shows the target slot empty.
    server->server->InjectFault("InventoryService/Move", localserver::Fault::WithBody(200,
        R"({"result":1,"errorCode":300,"dynamicData":{"inventories":{"A":{"id":"A","templateId":"EQUIPMENT","level":0,"slots":[]}}}})"));
    ASSERT_EQ(itemSystem->Move("B", 6, "A", 0), 300);
    // Waits on the error itself, since a faulted route never shows up in Posts.
    ASSERT_TRUE(callstest::StepAppUntil(*app, [&] { return !syncErrors.empty(); }, 20));
    EXPECT_EQ(syncErrors.size(), 1u);
}

// Covers the start, an early and a timely finish, and an instant opening without enough gems. The
// client makes the last two kinds of refusal on its own; only the doubled start is refused by the
// server.
TEST_F(ItemsAndChests, ChestsOpenOnTheServersClock)
{
    std::vector<int> errors;
    int started = 0;
    chestSystem->StartOpen("c1", [&] { ++started; }, [&](int code) { errors.push_back(code); });
    // Sent before the first reply, so the client does not yet know the chest is opening and both
    // requests go out. The server accepts one and answers the other with 2.
    chestSystem->StartOpen("c1", [&] { ++started; }, [&](int code) { errors.push_back(code); });
    ASSERT_TRUE(callstest::StepAppUntil(*app, [&] { return started + errors.size() == 2; }, 20));
    EXPECT_EQ(started, 1);
    EXPECT_EQ(errors, std::vector<int>{2});
    EXPECT_EQ(Posts("ChestsService/StartOpen"), 2u);
    EXPECT_TRUE(chests->Find("c1")->Data->isOpening);

    errors.clear();
    // One second short of the hour. The refusal arrives during the call itself, with no frame
    // stepped and nothing posted.
    g_now += 3599;
    chestSystem->FinishOpen("c1", "c1", {}, [&](int code) { errors.push_back(code); });
    EXPECT_EQ(errors, std::vector<int>{1850});
    EXPECT_EQ(Posts("ChestsService/FinishOpen"), 0u);
    g_now += 1;
    std::vector<coresystems::GachaPrizesModel> prizes;
    chestSystem->FinishOpen("c1", "c1", [&](const auto& p) { prizes = p; order.push_back("callback"); }, {});
    ASSERT_TRUE(callstest::StepAppUntil(*app, [&] { return !prizes.empty(); }, 20));
    // Listeners on the bus hear of the prizes before the caller's callback runs.
    EXPECT_EQ(order, (std::vector<std::string>{"event", "callback"}));
    EXPECT_EQ(prizes[0].type, "RESOURCES");
    EXPECT_EQ(prizes[0].value, 25);
    EXPECT_EQ(model->GetPlayerChest("c1"), nullptr);
    EXPECT_FALSE(localserver::FrameworkStore::Get(server->server->Db(), userId, "playerChests", "c1").has_value());
    auto user = container->Resolve<server::UserModel>();
    // The prize has to be credited on both sides, not just shown.
    EXPECT_EQ(localserver::UserStore::ResourceAmount(server->server->Db(), userId, "gold").value_or(-1), user->Resource("gold")->Value());

    // A chest never started costs its whole hour; the user is short of gems.
    localserver::FrameworkStore::Put(server->server->Db(), userId, "playerChests", "c2", R"({"id":"c2","templateId":"wooden","isOpening":false})");
    // The client's copy is built by hand because the seeding in SetUp is over; the record goes to
    // the model and the same one to the chest entity.
    auto record = std::make_shared<server::gamedata::ChestDynamicModel>();
    record->id = "c2";
    record->templateId = "wooden";
    model->SetPlayerChest("c2", record);
    auto entity = std::make_shared<coresystems::ChestModel>();
    entity->Init(record, container->Resolve<server::gamedata::IGameStaticModel>()->GetChest("wooden"));
    chests->Register("c2", entity);
    // Lowered on the client only. The server would still see the old amount, so the 1801 below can
    // come only from the client's own check.
    user->Resource("gems")->SetValue(1);
    errors.clear();
    chestSystem->OpenInstantly("c2", "c2", {}, [&](int code) { errors.push_back(code); });
    EXPECT_EQ(errors, std::vector<int>{1801});
    EXPECT_EQ(Posts("ChestsService/OpenInstantly"), 0u);
}

} // namespace

namespace {

// Drives the dispatcher by hand through Tick. It should report the new mine, stay quiet while it
// is being built, and once the time is up finish it through the building system and report that
// once.
TEST_F(Scenario, TheDispatcherReportsANewBuildingThenFinishesItsBuildOnTheServer)
{
    ASSERT_EQ(system->Create("MAIN_BUILDING", "MAIN_BUILDING"), 200);
    Pump("BuildingService/CreateMainBuilding", 1);
    auto dispatcher = std::make_shared<coresystems::BuildingsEventsDispatcher>();
    // The main building exists before the dispatcher is initialized, and the events expected below
    // do not mention it.
    dispatcher->SetServices(container->Resolve<server::gamedata::IWarehouse<coresystems::Building>>(), bus, system);
    dispatcher->Initialize();
    dispatcher->Enable();
    std::vector<std::string> events;
    bus->Subscribe<coresystems::BuildingCreatedEvent>(kernel::MessageHandler::Lambda<coresystems::BuildingCreatedEvent>(
        [&](auto& e) { events.push_back("created " + e.building->Id()); }));
    bus->Subscribe<coresystems::BuildingFinishedEvent>(kernel::MessageHandler::Lambda<coresystems::BuildingFinishedEvent>(
        [&](auto& e) { events.push_back("finished " + e.building->Id()); }));
    // The check that waits a whole cycle: the fifth quarter-second tick checks.
    auto check = [&] {
        for (int i = 0; i < 5; ++i) dispatcher->Tick(0.25f);
    };

    ASSERT_EQ(system->Create("m1", "MINE"), 200);
    Pump("BuildingService/Create", 1);
    check();
    EXPECT_EQ(events, (std::vector<std::string>{"created m1"}));
    check();
    EXPECT_EQ(events.size(), 1u) << "still building";

    // The mine's 60 seconds are now over; no test code calls FinishBuild, so the finish must come
    // from the check.
    g_now += 60;
    check();
    // Seen before the server's reply is pumped, so the event follows the client's prediction.
    EXPECT_EQ(events, (std::vector<std::string>{"created m1", "finished m1"}));
    Pump("BuildingService/FinishLevelUp", 1);
    ExpectSameAsServer("finished by the dispatcher");
    json stored = json::parse(localserver::FrameworkStore::Get(server->server->Db(), userId, "buildings", "m1").value_or("{}"));
    // The fallback is 1, so a missing record or field fails the check instead of passing as
    // finished.
    EXPECT_EQ(stored.value("bIsBuilding", 1), 0);
    check();
    EXPECT_EQ(events.size(), 2u) << "reported once";
}

} // namespace

// Framework quests against the real local server: the groups handed out, a server quest completed by the
// server's statistic and seen by the client, a claim granted at once and agreed by the reply, and a progress
// quest completed from the progress record the server delivered.
#include "tests/server/calls_Support.h"

#include "coresystems/quests/QuestsSystem.h"
#include "coresystems/statistics/StatisticsSystem.h"
#include "kernel/GameSettings.h"
#include "localserver/LocalServer.h"
#include "localserver/QuestRoutes.h"
#include "localserver/UserStore.h"
#include "platform/engine/GameObject.h"
#include "platform/net/HttpClient.h"
#include "server/UserModel.h"
#include "server/calls/InboxQuestCalls.h"
#include "server/calls/RequestSignature.h"
#include "server/gamedata/EventQuestCompleted.h"
#include "server/gamedata/GameDynamicModel.h"
#include "server/gamedata/GameStaticModel.h"
#include "server/gamedata/warehouses/QuestsGroupsWarehouse.h"
#include "server/gamedata/warehouses/QuestsWarehouse.h"
#include "server/gamedata/warehouses/StatisticsWarehouse.h"
#include "server/login/UserController.h"
#include "server/login/UserView.h"

#include <httplib.h>

#include <atomic>
#include <fstream>
#include <sstream>

namespace {

using namespace server::gamedata;
using nlohmann::json;

const std::string kFixture = std::string(FIRE_TEST_DIR) + "/coresystems/fixtures/framework";
constexpr std::int64_t kStart = 1'700'000'000;

class QuestScenario : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(dir);
        server = std::make_unique<localserver::LocalServer>(
            localserver::LocalServerOptions{0, (dir / "fire.sqlite").string(), kFixture, callstest::kSecret, 5.0f, true});
        server->SetClock([] { return kStart; });
        localserver::RegisterAllRoutes(*server);
        std::string error;
        ASSERT_TRUE(server->Start(error)) << error;
        for (auto* id : {&a, &b}) {
            *id = localserver::UserStore::CreateUser(server->Db(), "index", "dev", kStart);
            localserver::UserStore::SetResource(server->Db(), *id, "gems", 150);
        }

        world = std::make_unique<callstest::CallsWorld>(
            std::make_shared<platform::net::HttpClient>(platform::net::HttpClientSettings{5.0f, 4}));
        world->settings->SetBaseAddress(server::eSelectedServer::local, server->BaseUrl());
        aSession = server->Sessions().Issue(a);
        world->settings->setSession(aSession);
        model->SetJsonSystem(std::make_shared<kernel::JsonSystem>(nullptr));
        calls = platform::di::Container::Create(world->container, "quest calls");
        calls->BindFactory<server::CallQuestsClaim::Factory>().NonLazy();
        calls->BindFactory<server::CallQuestsRefresh::Factory>().NonLazy();
        calls->Bind<IGameDynamicModel>().FromInstance(std::static_pointer_cast<IGameDynamicModel>(model));
        calls->Bind<server::UserModel>().FromInstance(user);
        ASSERT_TRUE(calls->Build());

        std::ifstream in(kFixture + "/gamedata/gamedata.json");
        std::stringstream text;
        text << in.rdbuf();
        kernel::JsonSystem(nullptr).PopulateObject(json::parse(text.str())["gameData"].dump(), *statics);

        object = platform::engine::GameObject::Create("User");
        controller = object->AddComponent<server::UserController>();
        controller->InitialView = platform::engine::Handle<server::UserView>::From(object->AddComponent<server::UserView>());
        world->container->Inject(*controller);
        controller->Initialize();
        kernel::JsonSystem(nullptr).PopulateObject(localserver::UserStore::PlayerJson(server->Db(), a).dump(), *user);
        controller->Show(user);

        statistics->SetServices(std::make_shared<StatisticsWarehouse>(), model);
        groups->_questsWarehouse = quests;
        coresystems::QuestsSystem::Services s;
        s.quests = quests;
        s.groups = groups;
        s.user = std::shared_ptr<server::UserController>(controller, [](server::UserController*) {});
        s.statistics = statistics;
        s.callFactory = world->container->Resolve<server::CallFactory>();
        s.dynamicModel = model;
        s.staticModel = statics;
        s.settings = std::make_shared<kernel::GameSettings>();
        s.bus = world->bus;
        s.analytics = world->analytics;
        s.now = [] { return kStart; };
        system->SetServices(std::move(s));
        system->Initialize();
        world->bus->Subscribe<EventQuestCompleted>(kernel::MessageHandler::Lambda<EventQuestCompleted>(
            [this](auto& e) { completed.push_back(e.IdQuestCompleted); }));
    }
    void TearDown() override
    {
        if (calls) calls->Dispose();
        if (object) platform::engine::Destroy(object);
        world.reset();
        server.reset();
        std::filesystem::remove_all(dir);
    }
    void Refresh()
    {
        bool done = false;
        system->Refresh([&](server::CallQuestsRefresh&) { done = true; }, [&](server::CallQuestsRefresh&) { done = true; });
        ASSERT_TRUE(world->StepUntil([&] { return done; }));
    }
    std::pair<int, int> Post(const std::string& user, const std::string& route, json data)
    {
        // A new session would supersede the client's own, so the client's player posts with that one.
        data["session"] = user == a ? aSession : server->Sessions().Issue(user);
        const std::string body = data.dump();
        httplib::Client client("127.0.0.1", server->Port());
        auto res = client.Post("/index.php/" + route,
                               platform::net::EncodeForm({{"data", body}, {"data2", server::SignRequestData(body, callstest::kSecret)}}),
                               "application/x-www-form-urlencoded");
        if (!res) return {-1, -1};
        const auto reply = json::parse(res->body, nullptr, false);
        return {reply.value("result", -1), reply.value("errorCode", -1)};
    }

    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("fire-quest-scenario-" + std::to_string(std::random_device{}()));
    std::unique_ptr<localserver::LocalServer> server;
    std::unique_ptr<callstest::CallsWorld> world;
    std::shared_ptr<platform::di::Container> calls;
    std::string a, b, aSession;
    std::shared_ptr<server::UserModel> user = std::make_shared<server::UserModel>();
    std::shared_ptr<GameDynamicModel> model = std::make_shared<GameDynamicModel>();
    std::shared_ptr<GameStaticModel> statics = std::make_shared<GameStaticModel>();
    std::shared_ptr<QuestsWarehouse> quests = std::make_shared<QuestsWarehouse>();
    std::shared_ptr<QuestsGroupsWarehouse> groups = std::make_shared<QuestsGroupsWarehouse>();
    std::shared_ptr<coresystems::StatisticsSystem> statistics = std::make_shared<coresystems::StatisticsSystem>();
    std::shared_ptr<coresystems::QuestsSystem> system = std::make_shared<coresystems::QuestsSystem>();
    platform::engine::GameObject* object = nullptr;
    server::UserController* controller = nullptr;
    std::vector<std::string> completed;
};

TEST_F(QuestScenario, AServerQuestCompletesFromTheServersStatisticAndItsClaimIsGrantedAtOnce)
{
    Refresh();
    auto week = groups->Find("G_WEEK");
    ASSERT_NE(week, nullptr);
    EXPECT_EQ(week->Quests()->size(), 5u);
    auto wins = quests->Find("Q_WINS");
    ASSERT_NE(wins, nullptr);
    EXPECT_FALSE(system->CheckQuestCompletion(*wins));

    localserver::StatisticsStore::Set(server->Db(), a, "WINS", 3);
    Refresh();
    EXPECT_EQ(quests->Find("Q_WINS"), wins);
    EXPECT_TRUE(system->CheckQuestCompletion(*wins));
    EXPECT_NE(std::find(completed.begin(), completed.end(), "Q_WINS"), completed.end());
    EXPECT_EQ(statistics->GetProgressValue("WINS", 0), 3);

    bool answered = false;
    system->Claim(week, wins, [&](server::CallQuestsClaim&) { answered = true; });
    EXPECT_EQ(controller->GetResourceAmount("gems"), 155) << "granted before the reply";
    EXPECT_EQ(quests->Find("Q_WINS"), nullptr);
    ASSERT_TRUE(world->StepUntil([&] { return answered; }));
    EXPECT_EQ(controller->GetResourceAmount("gems"), 155) << "the reply agrees";
    EXPECT_EQ(localserver::UserStore::ResourceAmount(server->Db(), a, "gems"), 155);
    EXPECT_EQ(quests->Find("Q_WINS"), nullptr);
    EXPECT_EQ(model->GetQuest("Q_WINS"), nullptr);
    EXPECT_EQ(groups->Find("G_WEEK")->Quests()->count("Q_WINS"), 0u);

    // The other player's copy is his own and not completed.
    EXPECT_EQ(Post(b, "Quests/Refresh", json::object()), std::make_pair(1, 99));
    EXPECT_EQ(Post(b, "Quests/Claim", {{"quest_group", "G_WEEK"}, {"quest_id", "Q_WINS"}}), std::make_pair(2, 1101));

    // Progress set on the server completes the progress quest once the client has the record.
    auto chapter = quests->Find("Q_CHAPTER");
    ASSERT_NE(chapter, nullptr);
    EXPECT_FALSE(system->CheckQuestCompletion(*chapter));
    EXPECT_EQ(Post(a, "Progress/Set", {{"chapter", "chapter1"}, {"current_level", 2}}), std::make_pair(1, 99));
    Refresh();
    EXPECT_TRUE(system->CheckQuestCompletion(*quests->Find("Q_CHAPTER")));
}

} // namespace

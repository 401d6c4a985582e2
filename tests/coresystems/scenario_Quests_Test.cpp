// Framework quests against the real local server, two players each with a client of its own: the groups handed
// out at login, a server quest completed by one player's statistic and not the other's, a claim granted at once
// and agreed by the reply, the other's refused claim, and a progress quest completed from the record the server
// delivered.
#include "tests/coresystems/players_Support.h"

#include "coresystems/installers/DIQuestsSystemInstaller.h"
#include "coresystems/quests/QuestsSystem.h"
#include "coresystems/statistics/FunnelSystem.h"
#include "coresystems/statistics/StatisticsSystem.h"
#include "localserver/LocalServer.h"
#include "localserver/QuestRoutes.h"
#include "localserver/UserStore.h"
#include "platform/engine/GameObject.h"
#include "server/UserModel.h"
#include "server/calls/CatalogueCreators.h"
#include "server/calls/InboxQuestCalls.h"
#include "server/gamedata/EventQuestCompleted.h"
#include "server/gamedata/GameDynamicModel.h"
#include "server/gamedata/warehouses/QuestsGroupsWarehouse.h"
#include "server/gamedata/warehouses/QuestsWarehouse.h"
#include "server/login/UserController.h"
#include "server/login/UserView.h"

namespace {

using namespace server::gamedata;


// A player's quests and statistics over its own client: the systems in a container under the client's, so they
// read the warehouses, model, clock and session its login filled.
struct QuestClient {
    // Takes over the client but keeps only a reference to app, so the world that owns the
    // application has to outlive this object. In the test the world is declared first and is
    // therefore destroyed last.
    QuestClient(platform::engine::Application& app, std::unique_ptr<playerstest::Client> c) : app(app), client(std::move(c))
    {
        object = platform::engine::GameObject::Create("User " + client->Id());
        controller = object->AddComponent<server::UserController>();
        controller->InitialView = platform::engine::Handle<server::UserView>::From(object->AddComponent<server::UserView>());
        client->container->Inject(*controller);
        controller->Initialize();
        controller->Show(client->user);

        scope = platform::di::Container::Create(client->container, "quests of " + client->Id());
        server::RegisterInboxQuestCallCreators(*scope);
        coresystems::DIQuestsSystemInstaller{}.InstallBindings(*scope);
        coresystems::DIStatisticsSystemInstaller{}.InstallBindings(*scope);
        // The deleter does nothing because the controller is a component of the game object and
        // goes away with it. An ordinary shared_ptr would delete it a second time.
        scope->Bind<server::UserController>().FromInstance(std::shared_ptr<server::UserController>(controller, [](server::UserController*) {}));
        EXPECT_TRUE(scope->Build());
        quests = scope->Resolve<QuestsWarehouse>();
        groups = scope->Resolve<QuestsGroupsWarehouse>();
        statistics = scope->Resolve<coresystems::StatisticsSystem>();
        system = scope->Resolve<coresystems::QuestsSystem>();
        system->Initialize();
        model = client->container->Resolve<coresystems::CoreSystemsDynamicModel>();
        // Subscribed after Initialize, so completions announced during it are not recorded. The
        // handler captures this, which ties it to the object's address.
        client->bus->SubscribeToGlobalBus<EventQuestCompleted>(
            kernel::MessageHandler::Lambda<EventQuestCompleted>([this](auto& e) { completed.push_back(e.IdQuestCompleted); }));
    }
    ~QuestClient()
    {
        // The scope holds a non-owning pointer to the controller, so it is disposed before the
        // game object is destroyed. The client is a member and goes after this body, which keeps
        // the parent container alive until then.
        scope->Dispose();
        platform::engine::Destroy(object);
    }
    void Refresh()
    {
        bool done = false;
        // Success and failure both set done, so this only shows that an answer came. Whether the
        // refresh worked has to be shown by the checks that follow it.
        system->Refresh([&](server::CallQuestsRefresh&) { done = true; }, [&](server::CallQuestsRefresh&) { done = true; });
        ASSERT_TRUE(callstest::StepAppUntil(app, [&] { return done; }, 20));
    }
    std::string Claim(const std::string& group, const std::string& quest, int& gemsBeforeReply)
    {
        std::string heard;
        auto g = groups->Find(group);
        auto q = quests->Find(quest);
        // Without both records nothing is sent, and gemsBeforeReply keeps the caller's value.
        if (!g || !q) return "not held";
        // An accepted claim is heard as "ok", a refused one as its error code in decimal, such as
        // "1101".
        system->Claim(
            g, q, [&](server::CallQuestsClaim&) { heard = "ok"; }, [&](server::CallQuestsClaim& call) { heard = std::to_string(call.errorCode); });
        // Read after the claim is sent but before the application is stepped, so it shows the
        // balance with the local grant and without the server's reply.
        gemsBeforeReply = controller->GetResourceAmount("gems");
        EXPECT_TRUE(callstest::StepAppUntil(app, [&] { return !heard.empty(); }, 20)) << "no answer";
        return heard;
    }
    // The list is never cleared, so this tells whether the completion was announced at any time
    // since construction.
    bool Completed(const std::string& quest) const { return std::find(completed.begin(), completed.end(), quest) != completed.end(); }

    platform::engine::Application& app;
    std::unique_ptr<playerstest::Client> client;
    platform::engine::GameObject* object = nullptr;
    server::UserController* controller = nullptr;
    std::shared_ptr<platform::di::Container> scope;
    std::shared_ptr<QuestsWarehouse> quests;
    std::shared_ptr<QuestsGroupsWarehouse> groups;
    std::shared_ptr<coresystems::StatisticsSystem> statistics;
    std::shared_ptr<coresystems::QuestsSystem> system;
    std::shared_ptr<coresystems::CoreSystemsDynamicModel> model;
    std::vector<std::string> completed;
};

TEST(QuestPlayers, TwoClientsSeeOnlyTheirOwnQuestsCompleteAndClaimed)
{
    playerstest::World world(playerstest::kFixture, playerstest::kStart);
    QuestClient a(*world.app, world.Player("a", "al", 3));
    QuestClient b(*world.app, world.Player("b", "bo", 3));
    auto& db = world.server->server->Db();

    for (auto* p : {&a, &b}) {
        // Checked before the first Refresh, so the group can only have come with the login.
        EXPECT_NE(p->model->GetQuestGroup("G_WEEK"), nullptr) << p->client->Id() << " was given the week's group at login";
        p->Refresh();
        ASSERT_NE(p->groups->Find("G_WEEK"), nullptr);
        EXPECT_EQ(p->groups->Find("G_WEEK")->Quests()->size(), 5u);
        ASSERT_NE(p->quests->Find("Q_WINS"), nullptr);
        EXPECT_FALSE(p->system->CheckQuestCompletion(*p->quests->Find("Q_WINS")));
    }

    // Holding the pointer keeps the old quest alive, so a replacement could not reuse its address
    // and pass the identity check below by chance.
    const auto wins = a.quests->Find("Q_WINS");
    // Written to the database for A alone. A's client knows nothing of it until its Refresh.
    localserver::StatisticsStore::Set(db, a.client->Id(), "WINS", 3);
    a.Refresh();
    EXPECT_EQ(a.quests->Find("Q_WINS"), wins) << "the refresh keeps the quest it updates";
    // B refreshes as well, so its incomplete quest reflects the server's current data and not
    // merely an old copy.
    b.Refresh();
    EXPECT_TRUE(a.system->CheckQuestCompletion(*a.quests->Find("Q_WINS")));
    EXPECT_TRUE(a.Completed("Q_WINS"));
    EXPECT_FALSE(b.system->CheckQuestCompletion(*b.quests->Find("Q_WINS")));
    EXPECT_FALSE(b.Completed("Q_WINS"));
    EXPECT_EQ(a.statistics->GetProgressValue("WINS", 0), 3);
    EXPECT_EQ(b.statistics->GetProgressValue("WINS", 0), 0);

    const int gems = a.controller->GetResourceAmount("gems");
    int beforeReply = 0;
    EXPECT_EQ(a.Claim("G_WEEK", "Q_WINS", beforeReply), "ok");
    EXPECT_EQ(beforeReply, gems + 5) << "granted before the reply";
    // The reply must not add the reward again: the balance stays at gems + 5 and does not become
    // gems + 10.
    EXPECT_EQ(a.controller->GetResourceAmount("gems"), gems + 5) << "the reply agrees";
    EXPECT_EQ(localserver::UserStore::ResourceAmount(db, a.client->Id(), "gems"), gems + 5);
    // A claimed quest has to leave three places: the warehouse, the dynamic model and the group's
    // own list.
    EXPECT_EQ(a.quests->Find("Q_WINS"), nullptr);
    EXPECT_EQ(a.model->GetQuest("Q_WINS"), nullptr);
    EXPECT_EQ(a.groups->Find("G_WEEK")->Quests()->count("Q_WINS"), 0u);
    ASSERT_NE(b.quests->Find("Q_WINS"), nullptr) << "B keeps its own";
    EXPECT_EQ(b.groups->Find("G_WEEK")->Quests()->count("Q_WINS"), 1u);

    // B's copy is not complete, so the server refuses it; the client granted before asking and keeps that.
    const int bGems = b.controller->GetResourceAmount("gems");
    EXPECT_EQ(b.Claim("G_WEEK", "Q_WINS", beforeReply), "1101");
    EXPECT_EQ(beforeReply, bGems + 5);
    EXPECT_EQ(b.controller->GetResourceAmount("gems"), beforeReply) << "the local grant stays";
    EXPECT_EQ(localserver::UserStore::ResourceAmount(db, b.client->Id(), "gems"), bGems) << "the server granted nothing";

    ASSERT_NE(a.quests->Find("Q_CHAPTER"), nullptr);
    EXPECT_FALSE(a.system->CheckQuestCompletion(*a.quests->Find("Q_CHAPTER")));
    // Created by A's own client, so the progress is stored for A and B's chapter stays untouched.
    auto set = a.client->container->Resolve<server::CallFactory>()->Create<server::CallProgressSet>();
    ASSERT_NE(set, nullptr);
    set->chapter("chapter1");
    set->currentLevel(2);
    set->Call();
    // Waits on the model and not on a callback. The record may not exist yet, so a null result
    // counts as not ready; the refreshes below need level 2 to be in place.
    ASSERT_TRUE(callstest::StepAppUntil(
        *world.app, [&] { auto p = a.model->GetProgressByTemplateId("chapter1"); return p && p->currentLevel == 2; }, 20));
    a.Refresh();
    b.Refresh();
    EXPECT_TRUE(a.system->CheckQuestCompletion(*a.quests->Find("Q_CHAPTER")));
    EXPECT_FALSE(b.system->CheckQuestCompletion(*b.quests->Find("Q_CHAPTER")));
}

} // namespace

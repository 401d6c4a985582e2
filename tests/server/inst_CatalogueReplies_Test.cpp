// The service calls' replies land on the shared models in place: the user model, the dynamic game
// data and the ranking cache keep their identity, and what holds them sees the delivered values.
#include "calls_Support.h"

#include "server/UserModel.h"
#include "server/calls/BuildingCalls.h"
#include "server/calls/CatalogueCreators.h"
#include "server/calls/InboxQuestCalls.h"
#include "server/calls/ItemCalls.h"
#include "server/calls/UserSocialCalls.h"
#include "server/gamedata/GameDynamicModel.h"
#include "server/gamedata/ranking/RankingController.h"

using namespace callstest;

namespace {

// A fragment without its braces, so that each test can append further members and close the object
// itself.
const std::string kOk = R"("result":1,"errorCode":99)";

// The calls world with the service calls' creators and the shared models the replies fill.
class SharedModelsWorld : public CallsWorld {
public:
    SharedModelsWorld()
    {
        settings->setSession("S");
        user = std::make_shared<server::UserModel>();
        dynamicModel = std::make_shared<server::gamedata::GameDynamicModel>();
        ranking = std::make_shared<server::gamedata::RankingController>();
        // The clock reads the member now on each call, so a test moves time by changing that
        // value.
        ranking->SetClock([this] { return now; });
        // The shared models are bound in a child container, which leaves the base world's
        // container without them.
        calls = platform::di::Container::Create(container, "shared models");
        server::RegisterCatalogueCreators(*calls);
        calls->Bind<server::UserModel>().FromInstance(user);
        calls->Bind<server::gamedata::IGameDynamicModel>().FromInstance(
            std::static_pointer_cast<server::gamedata::IGameDynamicModel>(dynamicModel));
        calls->Bind<server::gamedata::IRankingController>().FromInstance(
            std::static_pointer_cast<server::gamedata::IRankingController>(ranking));
        EXPECT_TRUE(calls->Build());
    }
    // Runs before the base class is destroyed, so the child container is disposed while its parent
    // still exists.
    ~SharedModelsWorld() { calls->Dispose(); }

    template <class T>
    std::shared_ptr<T> Make()
    {
        // The factory is taken from the parent container although the creators were registered
        // through the child, so both must reach the same factory.
        auto made = container->Resolve<server::CallFactory>()->Create<T>();
        EXPECT_NE(made, nullptr) << kernel::TypeName<T>();
        return made;
    }
    // Queues the reply before making the call and then steps three frames, so the reply has been
    // handled when this returns. An empty onOk falls back to the world's recording callback.
    void Send(server::CallBase& call, const std::string& reply, server::CallBase::Callback onOk = {})
    {
        fake->QueueReply(200, reply);
        call.Call(onOk ? onOk : Ok(), Fail());
        Frames(3);
    }

    std::shared_ptr<platform::di::Container> calls;
    std::shared_ptr<server::UserModel> user;
    std::shared_ptr<server::gamedata::GameDynamicModel> dynamicModel;
    std::shared_ptr<server::gamedata::RankingController> ranking;
    double now = 100.0;
};

} // namespace

TEST(InstCatalogueReplies, CollectLeavesItsProductionAndFillsTheSharedPlayerInPlace)
{
    SharedModelsWorld world;
    std::vector<std::string> heard;
    auto subscription = world.user->nick.Subscribe([&](const std::string& nick) { heard.push_back(nick); });
    auto collect = world.Make<server::CallCollect>();
    // The call holds the shared user itself and not a copy, which is what lets the reply change it
    // in place.
    EXPECT_EQ(collect->player.get(), world.user.get());
    std::int32_t produced = -1;
    std::string nickAtCallback;
    world.Send(*collect, "{" + kOk + R"(,"productionValue":40,"player":{"nick":"ana","id_user":"u1"}})",
               [&](server::CallBase& c) {
                   produced = static_cast<server::CallCollect&>(c).productionValue;
                   // Read inside the callback to prove the order: the user model is already filled
                   // when success is reported.
                   nickAtCallback = world.user->GetNick();
               });
    EXPECT_EQ(produced, 40);
    EXPECT_EQ(nickAtCallback, "ana");
    EXPECT_EQ(world.user->id_user, "u1");
    // Only the latest value is checked, so a value heard on subscribing would not matter.
    EXPECT_EQ(heard.back(), "ana");
}

TEST(InstCatalogueReplies, DynamicDataFromAnyCallLandsOnTheSharedModel)
{
    SharedModelsWorld world;
    auto levelUp = world.Make<server::CallLevelUp>();
    world.Send(*levelUp, "{" + kOk + R"(,"dynamicData":{"progress":{"intro":{"id":"intro","currentLevel":3}}}})");
    EXPECT_EQ(world.dynamicModel->GetProgressLevel("intro"), 3);

    auto progress = world.Make<server::CallProgressSet>();
    progress->chapter("intro");
    progress->currentLevel(4);
    // The same chapter arrives with a new level, and 4 replaces 3 on the existing entry.
    world.Send(*progress, "{" + kOk + R"(,"dynamicData":{"progress":{"intro":{"id":"intro","currentLevel":4}}}})");
    EXPECT_EQ(world.dynamicModel->GetProgressLevel("intro"), 4);

    auto move = world.Make<server::CallMove>();
    world.Send(*move, "{" + kOk + R"(,"inventoryId":"inv1","dynamicData":{"progress":{"city":{"id":"city","currentLevel":1}}}})");
    EXPECT_EQ(move->inventoryId, "inv1");
    // The last reply mentions only "city", yet "intro" is still there: delivered progress is
    // merged into the model and does not replace it.
    EXPECT_EQ(world.dynamicModel->Progress(), (std::vector<std::string>{"intro", "city"}));
}

TEST(InstCatalogueReplies, RankingDataRefreshesTheCacheItDelivers)
{
    SharedModelsWorld world;
    auto refresh = world.Make<server::CallRefreshRanking>();
    world.Send(*refresh, "{" + kOk + R"(,"rankingData":{"rankings":{"weekly":{}}}})");
    EXPECT_NE(world.ranking->GetRanking("weekly"), nullptr);
    EXPECT_FALSE(world.ranking->IsRankingExpired("weekly"));
    // The ranking arrived at 100, so the clock now reads 1901, 1801 past delivery, and the entry
    // has expired although it was valid at 100.
    world.now += 1801;
    EXPECT_TRUE(world.ranking->IsRankingExpired("weekly"));
}

TEST(InstCatalogueReplies, WithoutSharedModelsTheRepliesStillRead)
{
    // Uses the plain world, so neither a user model nor a game data model is bound for the calls.
    CallsWorld world;
    world.settings->setSession("S");
    auto calls = platform::di::Container::Create(world.container, "bare");
    server::RegisterCatalogueCreators(*calls);
    ASSERT_TRUE(calls->Build());
    auto collect = world.Make<server::CallCollect>();
    ASSERT_NE(collect, nullptr);
    world.fake->QueueReply(200, "{" + kOk + R"(,"productionValue":7,"player":{"nick":"bo"},"dynamicData":{"progress":{}}})");
    collect->Call(world.Ok(), world.Fail());
    world.Frames(3);
    EXPECT_EQ(collect->productionValue, 7);
    // With no shared user to fill, the call still ends up with a player object of its own that
    // holds the reply's values.
    ASSERT_TRUE(collect->player);
    EXPECT_EQ(collect->player->GetNick(), "bo");
    // No dynamic model to fill: the reply's object is left unread and the call still succeeds.
    EXPECT_FALSE(collect->dynamicData);
    // The two numbers are the result and the errorCode of the reply; a result of 1 counts as
    // success even with a nonzero errorCode.
    EXPECT_TRUE(world.Has("success 1/99"));
    calls->Dispose();
}

TEST(InstCatalogueReplies, ASecondSetOfAOnceOnlyParameterKeepsTheFirstAndWarns)
{
    SharedModelsWorld world;
    auto invite = world.Make<server::CallInvite>();
    invite->FullNick("ana#1");
    // The second value is refused with a warning, and the request sent below must still carry
    // "ana#1".
    invite->FullNick("bob#2");
    EXPECT_TRUE(world.log.Contains("the parameter nick of Friends/Invite is already set; the first value is kept"));
    world.fake->QueueReply(200, "{" + kOk + "}");
    invite->Call();
    world.Frames(3);
    ASSERT_FALSE(world.fake->requests().empty());
    bool keptFirst = false;
    // The parameters travel as JSON inside the form field "data", so the nick is searched for as
    // text in that field of the latest request.
    for (const auto& f : world.fake->requests().back().fields)
        if (f.name == "data") keptFirst = f.value.find(R"("nick":"ana#1")") != std::string::npos;
    EXPECT_TRUE(keptFirst);
}

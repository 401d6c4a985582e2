// The user model's merging resources, and the user controller's reads, changes and premium conversion.
#include "tests/server/login_Support.h"

#include "coresystems/systems/BuildingSystem.h"
#include "server/SyncErrorEvent.h"
#include "server/login/UserController.h"
#include "server/login/UserView.h"

namespace {

// The second JSON names only A. B must keep its 2, and A must keep its observable object, because
// existing subscribers hang on that object and would hear nothing more from a replacement.
TEST(LoginUserModel, AWrittenResourceMapMergesAndKeepsTheObservables)
{
    server::UserModel user;
    kernel::JsonSystem json(nullptr);
    json.PopulateObject(R"({"resources":{"A":1,"B":2}})", user);
    auto a = user.Resource("A");
    ASSERT_NE(a, nullptr);
    std::vector<int> heard;
    auto subscription = a->Subscribe([&](int v) { heard.push_back(v); });
    json.PopulateObject(R"({"resources":{"A":3},"nick":"Ember","elo":1200})", user);
    EXPECT_EQ(user.Resource("A"), a);
    EXPECT_EQ(a->Value(), 3);
    ASSERT_NE(user.Resource("B"), nullptr);
    EXPECT_EQ(user.Resource("B")->Value(), 2);
    // The 1 comes from subscribing itself, which delivers the current value at once; the 3 comes
    // from the second JSON.
    EXPECT_EQ(heard, (std::vector<int>{1, 3}));
    EXPECT_EQ(user.nick.Value(), "Ember");
    EXPECT_EQ(user.elo.Value(), 1200);
    subscription.Dispose();
}

// The flag is set to true and the JSON says false. That it stays true shows the key is ignored on
// reading, and the search in the serialized text shows it is not written either.
TEST(LoginUserModel, LinkedOnlyAfterAReplyHoldsAnAccountAndTheTutorialFlagsStayOutOfJson)
{
    server::UserModel user;
    kernel::JsonSystem json(nullptr);
    EXPECT_FALSE(user.IsUserModelLinked());
    user.isTutorialRunning = true;
    json.PopulateObject(R"({"social_network_data":{"GooglePlay":{"id":"g-1","social_network":"GooglePlay"}},)"
                        R"("isTutorialRunning":false,"data_save_time":77})",
                        user);
    EXPECT_TRUE(user.IsUserModelLinked());
    EXPECT_EQ(user.social_network_data.at("GooglePlay").id, "g-1");
    EXPECT_TRUE(user.isTutorialRunning);
    EXPECT_EQ(user.data_save_time, 77);
    // Neither arena_rank nor funnel is in the JSON, so these are the model's starting values.
    EXPECT_EQ(user.arena_rank, "notRanked");
    EXPECT_EQ(user.funnel, -1);
    EXPECT_EQ(json.SerializeObject(user).find("isTutorialRunning"), std::string::npos);
}

// Gives one price whatever the resource and amount, so a test sets the conversion cost directly.
class PricedBuildings final : public coresystems::BuildingSystem {
public:
    int32_t GetPremiumForResource(const std::string&, int32_t) override { return cost; }
    int32_t cost = 10;
};

// A controller with its view on a scene object, the model shown, and a call engine over a scripted transport.
class ControllerWorld {
public:
    ControllerWorld() : calls()
    {
        buildings = std::make_shared<PricedBuildings>();
        object = platform::engine::GameObject::Create("User");
        controller = object->AddComponent<server::UserController>();
        view = object->AddComponent<server::UserView>();
        controller->InitialView = platform::engine::Handle<server::UserView>::From(view);
        calls.container->Inject(*controller);
        // These fields are set after Inject, so they overwrite anything it put there, and before
        // Initialize, so they are in place when it runs.
        controller->_buildingSystem = buildings;
        controller->_callFactory = calls.container->Resolve<server::CallFactory>();
        controller->dispatcher = calls.bus;
        creator = calls.container->Instantiate<server::CallUserConvertResource::Factory>();
        controller->Initialize();
        user = std::make_shared<server::UserModel>();
        // The starting balances, 10 gems and 5 gold, are the base of the expected numbers in the
        // controller tests.
        kernel::JsonSystem(nullptr).PopulateObject(R"({"id_user":"u1","resources":{"gems":10,"gold":5}})", *user);
        controller->Show(user);
        calls.bus->SubscribeToGlobalBus<server::SyncErrorEvent>(kernel::MessageHandler::Lambda<server::SyncErrorEvent>(
            [this](auto& e) { syncErrors.push_back(e.ErrorCode); }));
    }
    // Declared first and so destroyed last, after the members that were resolved from its
    // container.
    callstest::CallsWorld calls;
    std::shared_ptr<PricedBuildings> buildings;
    platform::engine::GameObject* object = nullptr;
    server::UserController* controller = nullptr;
    server::UserView* view = nullptr;
    std::shared_ptr<server::CallUserConvertResource::Factory> creator;
    std::shared_ptr<server::UserModel> user;
    std::vector<int> syncErrors;
};

TEST(LoginUserController, ReadsAndChangesGoThroughTheViewsModel)
{
    ControllerWorld w;
    // A controller without a view or model answers with 0 and -1 and does not fail.
    auto* bare = platform::engine::GameObject::Create("Bare")->AddComponent<server::UserController>();
    EXPECT_EQ(bare->GetResourceAmount("gems"), 0);
    EXPECT_EQ(bare->GetUserCurrentLevel(), -1);

    auto* c = w.controller;
    EXPECT_EQ(c->GetIdUser(), "u1");
    EXPECT_EQ(c->GetResourceAmount("nothing"), 0);
    std::vector<int> heard;
    auto subscription = c->SubscribeLocal("gold", [&](int v) { heard.push_back(v); });
    ASSERT_TRUE(subscription.has_value());
    // An unknown resource gives no subscription, so callers have to check the optional before
    // using it.
    EXPECT_FALSE(c->SubscribeLocal("nothing", [](int) {}).has_value());
    EXPECT_EQ(c->AddResourceAmount("gold", 10), 15);
    EXPECT_EQ(heard, (std::vector<int>{5, 15}));
    // Spending is not held back by the balance: 15 - 20 gives -5, and the subscriber hears that
    // too.
    EXPECT_EQ(c->SpendResource("gold", 20), -5);
    // Changes to an unknown resource answer 0, not the amount asked for.
    EXPECT_EQ(c->AddResourceAmount("nothing", 3), 0);
    EXPECT_EQ(c->SpendResource("nothing", 3), 0);
    c->UnSubscribeLocal(*subscription);
    c->AddResourceAmount("gold", 1);
    // Heard are 5, 15 and -5. The last addition came after unsubscribing and is missing.
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_EQ(c->GetUserCurrentLevel(), -1);
    EXPECT_EQ(c->GetSocialNetworkDataByName("GooglePlay"), nullptr);
}

// One row of the conversion table. premiumAfter is the gems balance and targetAfter the gold
// balance, even in rows that name another resource.
struct ConversionCase {
    const char* name;
    int balance;
    int cost;
    const char* premium;
    const char* target;
    bool accepted;
    int premiumAfter;
    int targetAfter;
    std::size_t sent;
};

class LoginPremiumConversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(LoginPremiumConversion, IsAppliedAtOnceOnlyAboveTheCost)
{
    const auto& c = GetParam();
    ControllerWorld w;
    w.user->Resource("gems")->SetValue(c.balance);
    w.buildings->cost = c.cost;
    // The reply is only queued here. The balances are checked before any frame runs, so they show
    // what the controller did by itself, ahead of the server's answer.
    w.calls.fake->QueueReply(200, R"({"result":1,"errorCode":99})");
    EXPECT_EQ(w.controller->ConvertResourcesFromPremium(c.premium, c.target, 7), c.accepted);
    EXPECT_EQ(w.controller->GetResourceAmount("gems"), c.premiumAfter);
    EXPECT_EQ(w.controller->GetResourceAmount("gold"), c.targetAfter);
    // The frames give an accepted call time to go out, and an unexpected call from a refused
    // conversion time to show.
    w.calls.Frames(5);
    EXPECT_EQ(w.calls.fake->requests().size(), c.sent);
}

// The balance must be strictly above the cost: 10 against 10 is refused, while 11 against 10
// leaves 11 - 10 = 1 gems and 5 + 7 = 12 gold. An unknown name on either side changes nothing and
// sends nothing.
INSTANTIATE_TEST_SUITE_P(Cases, LoginPremiumConversion,
                         ::testing::Values(ConversionCase{"equalIsRefused", 10, 10, "gems", "gold", false, 10, 5, 0},
                                           ConversionCase{"aboveIsAccepted", 11, 10, "gems", "gold", true, 1, 12, 1},
                                           ConversionCase{"unknownTarget", 11, 10, "gems", "mana", false, 11, 5, 0},
                                           ConversionCase{"unknownPremium", 11, 10, "rubies", "gold", false, 11, 5, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The cost is the default 10, so 50 gems become 40 and stay there after the failed reply. The sync
// error carries 0, not the 904 from the reply.
TEST(LoginPremiumConversionFailure, AFailedCallAsksForARestart)
{
    ControllerWorld w;
    w.user->Resource("gems")->SetValue(50);
    w.calls.fake->QueueReply(200, R"({"result":2,"errorCode":904})");
    EXPECT_TRUE(w.controller->ConvertResourcesFromPremium("gems", "gold", 7));
    w.calls.Frames(5);
    EXPECT_EQ(w.syncErrors, (std::vector<int>{0}));
    EXPECT_EQ(w.controller->GetResourceAmount("gems"), 40);   // not undone locally
}

} // namespace

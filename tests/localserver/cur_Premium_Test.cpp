// Spending gems from the game through the call engine against the local server on loopback.
#include "tests/server/calls_Support.h"

#include "game/premium/CallUsePremium.h"
#include "game/premium/GemsController.h"
#include "game/premium/IPremiumCurrencyEventsListener.h"
#include "game/premium/PremiumCurrencyEventsListener.h"
#include "game/premium/PremiumCurrencyGameInstaller.h"
#include "game/premium/PremiumCurrencyModuleInstaller.h"
#include "localserver/UserStore.h"
#include "meta/statistics/StatisticsSystem.h"
#include "platform/localization/Localization.h"
#include "server/UserModel.h"
#include "ui/FireUISystem.h"

#include <fmt/format.h>

using namespace callstest;

namespace {

// Notes what the controller reports, then lets the game's listener do its work.
class RecordingPremiumListener final : public game::premium::IPremiumCurrencyEventsListener {
public:
    void OnGemsSpent(std::int32_t delta, std::int32_t total, const std::string& type) override
    {
        // Noted before it is passed on, so the report is kept even if no inner listener is set.
        heard.push_back(fmt::format("OnGemsSpent({}, {}, {})", delta, total, type));
        if (inner) inner->OnGemsSpent(delta, total, type);
    }
    void OnGemsSpentError(std::int32_t total, const std::string& type) override
    {
        heard.push_back(fmt::format("OnGemsSpentError({}, {})", total, type));
        if (inner) inner->OnGemsSpentError(total, type);
    }
    // Stays null until the container has been built, because the game's listener is resolved from
    // that container. The null checks above cover the time before.
    std::shared_ptr<game::premium::PremiumCurrencyEventsListener> inner;
    std::vector<std::string> heard;
};

// Stands in for an open menu. The world puts it on the UI's menu stack, and the counter shows
// whether the success notice arrived, and that it arrived once rather than twice.
class WelcomeBackScreen final : public ui::FireMenu {
public:
    void OnGemsSpendSuccess() override { ++successes; }
    int successes = 0;
};

// Joins a loopback server, the call engine and the premium bindings, so a spend runs from the
// controller over HTTP to the database and back. With the recorder, reports can be inspected on
// their way to the game's listener; without it, the game's own installer is used unchanged.
struct PremiumWorld {
    explicit PremiumWorld(bool withRecorder = true) : transport(std::make_shared<CountingClient>()), world(transport)
    {
        world.settings->SetBaseAddress(server::eSelectedServer::local, loop.server->BaseUrl());
        world.kernelSettings->_blockCallOnInvalidSession = true;
        userId = localserver::UserStore::CreateUser(loop.server->Db(), "EP", "device", 0);
        // The server's record and the client's user model both start at 50. They are separate
        // copies, and the tests check both to see that they still agree after a spend.
        localserver::UserStore::SetResource(loop.server->Db(), userId, "gems", 50);
        world.settings->setSession(loop.server->Sessions().Issue(userId));
        user->id_user = userId;
        user->SetResourceValues({{"gems", 50}});
        // The shared localization is a plain pointer to a member of this object, so the destructor
        // has to clear it before the member is destroyed.
        platform::localization::Localization::SetShared(&texts);

        ui->menusStack.push_back(screen);
        statistics->InjectDependencies(nullptr, nullptr);
        // The game container is a child of the world's container. Its bindings stay separate from
        // the world's, yet the spend call still ends up in the call factory that the world's
        // container holds.
        game = platform::di::Container::Create(world.container, "premium game");
        game->Bind<server::UserModel>().FromInstance(user);
        game->Bind<ui::FireUISystem>().FromInstance(ui);
        game->Bind<meta::statistics::Primary::IStatisticsSystem>().FromInstance(
            std::static_pointer_cast<meta::statistics::Primary::IStatisticsSystem>(statistics));
        if (withRecorder) {
            // What the game installer binds, with the recorder in front of the game's listener.
            game->Install<game::premium::PremiumCurrencyModuleInstaller>();
            // The game's listener is bound under its concrete type here, which leaves the
            // interface to the recorder. The controller therefore reports to the recorder, and the
            // concrete type can still be resolved below to be chained behind it.
            game->Bind<game::premium::PremiumCurrencyEventsListener>().AsSingle();
            game->Bind<game::premium::IPremiumCurrencyEventsListener>().FromInstance(
                std::static_pointer_cast<game::premium::IPremiumCurrencyEventsListener>(recorder));
            game->BindFactory<game::premium::CallUsePremium::Factory>().NonLazy();
        } else {
            game->Install<game::premium::PremiumCurrencyGameInstaller>();
        }
        // Problems and build result are stored because a constructor cannot use fatal asserts.
        // Tests check built before they rely on the resolved objects.
        problems = game->Validate();
        built = game->Build();
        // Possible just after Build, since the listener comes out of the finished container.
        if (withRecorder) recorder->inner = game->Resolve<game::premium::PremiumCurrencyEventsListener>();
        // The tests need the concrete controller, but it is bound by its interface. The cast gives
        // null if something else was bound there, and one test checks for that.
        gems = std::dynamic_pointer_cast<game::premium::GemsController>(
            game->Resolve<game::premium::IPremiumCurrencyController>());
    }
    ~PremiumWorld()
    {
        game->Dispose();
        platform::localization::Localization::SetShared(nullptr);
    }

    // Opens the popup as a price button does, spends, and runs frames until the outcome has played out.
    void SpendAndSettle(std::int32_t amount)
    {
        // The popup must be visible before the spend starts. The wait below ends as soon as it is
        // hidden, so without this line the condition would hold at once and nothing would have
        // been waited for.
        ui->loadingPopupController->ShowMenu();
        gems->SpendPremiumCurrency(amount);
        EXPECT_TRUE(world.StepUntil([&] { return !ui->loadingPopupController->IsVisible(); }));
        // Hiding the popup is not the last step: the screen's notice or the error dialog follows
        // it. The extra frames let that happen before a test looks.
        world.Frames(3);
    }

    // Members are destroyed in reverse order, so the world and its calls go before the server they
    // talk to. The transport has to be declared before the world, which is constructed from it.
    LoopbackServer loop;
    std::shared_ptr<CountingClient> transport;
    CallsWorld world;
    platform::localization::Localization texts{std::string(FIRE_CONTENT_DIR) + "/localization"};
    std::string userId;
    std::shared_ptr<server::UserModel> user = std::make_shared<server::UserModel>();
    std::shared_ptr<ui::FireUISystem> ui = std::make_shared<ui::FireUISystem>();
    std::shared_ptr<WelcomeBackScreen> screen = std::make_shared<WelcomeBackScreen>();
    std::shared_ptr<meta::statistics::Primary::StatisticsSystem> statistics =
        std::make_shared<meta::statistics::Primary::StatisticsSystem>();
    std::shared_ptr<RecordingPremiumListener> recorder = std::make_shared<RecordingPremiumListener>();
    std::shared_ptr<platform::di::Container> game;
    std::vector<std::string> problems;
    bool built = false;
    std::shared_ptr<game::premium::GemsController> gems;
};

TEST(CurPremium, TheGameInstallerValidatesAndRegistersTheSpendCallAtOnce)
{
    // There is no recorder in this mode and heard stays empty, so the outcome is read from the
    // balance, 50 - 5 = 45, and from the screen's counter.
    PremiumWorld w(/*withRecorder*/ false);
    EXPECT_TRUE(w.problems.empty()) << (w.problems.empty() ? "" : w.problems.front());
    ASSERT_TRUE(w.built);
    // Checked before any spend, so the registration must come from building the container and not
    // from the first use of the call.
    EXPECT_TRUE(w.world.container->Resolve<server::CallFactory>()->Contains(typeid(game::premium::CallUsePremium)));
    w.SpendAndSettle(5);
    EXPECT_EQ(w.gems->GetPremiumAmount(), 45);
    EXPECT_EQ(w.screen->successes, 1);
}

TEST(CurPremium, TheCompositionValidatesAndTheGemsReadTheUserRecord)
{
    PremiumWorld w;
    EXPECT_TRUE(w.problems.empty()) << (w.problems.empty() ? "" : w.problems.front());
    ASSERT_TRUE(w.built);
    ASSERT_NE(w.gems, nullptr);
    ASSERT_NE(w.recorder->inner, nullptr);
    EXPECT_EQ(w.gems->CurrencyType(), "gems");
    EXPECT_EQ(w.gems->GetPremiumAmount(), 50);
    // The pair marks the boundary: a price equal to the balance of 50 is affordable, one gem more
    // is not.
    EXPECT_TRUE(w.gems->CanAffordPremiumPrice(50));
    EXPECT_FALSE(w.gems->CanAffordPremiumPrice(51));
}

TEST(CurPremium, ASpendTakesTheBalanceFromTheReplyAndTellsTheScreenOnceThePopupIsHidden)
{
    PremiumWorld w;
    ASSERT_TRUE(w.built);
    std::vector<std::int32_t> observed;
    // Subscribing delivers the current value straight away, so the list starts with 50 before
    // anything is spent. The single 25 after it shows that the model changes once, with no value
    // in between.
    auto subscription = w.user->Resource("gems")->Subscribe([&](const std::int32_t& v) { observed.push_back(v); });
    w.SpendAndSettle(25);
    // The arguments are the amount spent and the new total, which are both 25 here because half of
    // 50 is spent.
    EXPECT_EQ(w.recorder->heard, (std::vector<std::string>{"OnGemsSpent(25, 25, gems)"}));
    EXPECT_EQ(observed, (std::vector<std::int32_t>{50, 25}));
    EXPECT_EQ(w.gems->GetPremiumAmount(), 25);
    EXPECT_EQ(w.ui->Header()->Count("RefreshGems"), 1);
    EXPECT_EQ(w.screen->successes, 1);
    EXPECT_TRUE(w.ui->binaryChoicePopupController->shown.empty());
    EXPECT_EQ(localserver::UserStore::ResourceAmount(w.loop.server->Db(), w.userId, "gems"), 25);
    // The callback writes to the local list, while the user model lives in w and outlasts that
    // list. The subscription has to end first.
    subscription.Dispose();
}

class CurPremiumRefused : public ::testing::TestWithParam<std::int32_t> {};

TEST_P(CurPremiumRefused, ARefusedSpendShowsTheErrorAfterThePopupHidesAndChangesNothing)
{
    PremiumWorld w;
    ASSERT_TRUE(w.built);
    w.SpendAndSettle(GetParam());
    // The total in the error report is the unchanged balance, so it stays 50 whatever amount was
    // asked for.
    EXPECT_EQ(w.recorder->heard, (std::vector<std::string>{"OnGemsSpentError(50, gems)"}));
    ASSERT_EQ(w.ui->binaryChoicePopupController->shown.size(), 1u);
    const auto& shown = w.ui->binaryChoicePopupController->shown[0];
    // Checked on its own so that the title comparison below rests on a text that exists, not on
    // two failed lookups that happen to agree.
    EXPECT_TRUE(w.texts.Has("UI_CONNECTION_ERROR_TITLE", "UI"));
    EXPECT_EQ(shown.title, w.texts.Get("UI_CONNECTION_ERROR_TITLE", "UI"));
    EXPECT_EQ(shown.message, w.texts.Get("UI_PURCHASE_ERROR_DESCRIPTION", "UI"));
    EXPECT_FALSE(shown.showCancelButton);
    // Neither callback is set: the dialog informs the player, and closing it starts nothing, not
    // even a retry.
    EXPECT_FALSE(shown.onConfirm);
    EXPECT_FALSE(shown.onCancel);
    EXPECT_TRUE(w.world.log.Contains("Currency premium resource provider response failed"));
    EXPECT_EQ(w.gems->GetPremiumAmount(), 50);
    EXPECT_EQ(w.screen->successes, 0);
    EXPECT_EQ(w.ui->Header()->Count("RefreshGems"), 0);
    // The client's 50 above could be a value that was never refreshed, so the server's own record
    // is checked too.
    EXPECT_EQ(localserver::UserStore::ResourceAmount(w.loop.server->Db(), w.userId, "gems"), 50);
}

// One above the balance, zero and a negative amount. The last would raise the balance if it were
// simply subtracted: 50 - (-5) = 55.
INSTANTIATE_TEST_SUITE_P(Amounts, CurPremiumRefused, ::testing::Values(51, 0, -5),
                         [](const ::testing::TestParamInfo<std::int32_t>& info) {
                             // Test names cannot contain a minus sign, so -5 becomes "Minus5"
                             // while 51 becomes "Amount51".
                             return info.param < 0 ? "Minus" + std::to_string(-info.param)
                                                   : "Amount" + std::to_string(info.param);
                         });

TEST(CurPremium, ASpendAfterALoginElsewhereClosesThePopupAndChangesNothing)
{
    PremiumWorld w;
    ASSERT_TRUE(w.built);
    // The new token is dropped on purpose. The world's settings keep the first one, so the next
    // call goes out with a session that is no longer current.
    w.loop.server->Sessions().Issue(w.userId); // the second login supersedes this one
    w.SpendAndSettle(10);
    EXPECT_TRUE(w.world.Has("OnCallAnotherDeviceError"));
    // This path bypasses the listener altogether, neither success nor error. The popup must
    // therefore be closed without its help, or the wait in SpendAndSettle would not end.
    EXPECT_TRUE(w.recorder->heard.empty());
    EXPECT_FALSE(w.ui->loadingPopupController->IsVisible());
    EXPECT_TRUE(w.ui->binaryChoicePopupController->shown.empty());
    EXPECT_EQ(w.screen->successes, 0);
    EXPECT_EQ(w.gems->GetPremiumAmount(), 50);
    EXPECT_EQ(localserver::UserStore::ResourceAmount(w.loop.server->Db(), w.userId, "gems"), 50);
}

TEST(CurPremium, ARecordWithoutGemsReadsZeroLogsOnceAndAddsNothing)
{
    PremiumWorld w;
    ASSERT_TRUE(w.built);
    // A user model to which no resource values were given, unlike the one in w. It gets its own
    // child container so that the controller resolved from it reads this record.
    auto bare = std::make_shared<server::UserModel>();
    auto container = platform::di::Container::Create(w.world.container, "bare user");
    container->Bind<server::UserModel>().FromInstance(bare);
    container->Bind<game::premium::IPremiumCurrencyController>().To<game::premium::GemsController>().AsSingle();
    ASSERT_TRUE(container->Build());
    auto gems = container->Resolve<game::premium::IPremiumCurrencyController>();
    // Capturing starts after the container is built, so the count covers just the three queries
    // below. They all meet the absent gems, yet one error is logged in total.
    platform::engine::LogCapture log;
    EXPECT_EQ(gems->GetPremiumAmount(), 0);
    EXPECT_FALSE(gems->CanAffordPremiumPrice(1));
    EXPECT_TRUE(gems->CanAffordPremiumPrice(0));
    EXPECT_EQ(log.Count(platform::engine::LogLevel::Error), 1u);
    // Reading an absent resource must not create it as a side effect.
    EXPECT_EQ(bare->Resource("gems"), nullptr);
    container->Dispose();
}

} // namespace

// The video module over the run's video system, and the game's income-doubling timer.

#include "video_Fixture.h"

#include "game/currencies/IMoneyPerSecondService.h"
#include "meta/VideoGameInstaller.h"
#include "meta/VideoProfitsService.h"
#include "meta/video/VideoService.h"

#include <gtest/gtest.h>

namespace {

using meta::video::Primary::IVideoService;
using meta::video::Primary::VideoEventsCallbacks;
using platform::sdk::RewardedVideoNetwork;
using videotest::VideoWorld;

// Stands in for the income so that recalculations can be counted; the income itself stays 0 since
// only the refreshes matter here.
class CountingMoneyPerSecond final : public game::currencies::IMoneyPerSecondService {
public:
    double MoneyPerSecond() const override { return 0; }
    double TotalMoneyPerSecondGenerated() const override { return 0; }
    double TotalMoneyPerSecondConsumed() const override { return 0; }
    void Refresh() override { ++refreshes; }
    void OnSecondElapsed() override {}
    int refreshes = 0;
};

// Records who was called and how, in order, so one comparison shows a wrong listener, a wrong
// outcome and a repeated call alike.
struct Heard {
    std::vector<std::string> calls;
    // The three callbacks are passed in the order finished, cancelled, error. Each keeps its own
    // copy of the name but only a pointer to this object, which must therefore outlive the
    // listener.
    std::shared_ptr<VideoEventsCallbacks> Listener(const std::string& name)
    {
        return std::make_shared<VideoEventsCallbacks>([this, name] { calls.push_back(name + " finished"); },
                                                      [this, name] { calls.push_back(name + " cancelled"); },
                                                      [this, name] { calls.push_back(name + " error"); });
    }
};

// The game scene's container over the run's: the module, its timer and a counting income.
struct ModuleWorld : VideoWorld {
    std::shared_ptr<platform::di::Container> game;
    std::shared_ptr<videotest::StepClockTime> time = std::make_shared<videotest::StepClockTime>();
    std::shared_ptr<CountingMoneyPerSecond> money = std::make_shared<CountingMoneyPerSecond>();
    std::shared_ptr<IVideoService> module;
    std::shared_ptr<meta::VideoProfitsService> profits;

    // The order matters: the adapter is added before anything initialises, the system is bound in
    // the parent so the game container can find it, and Build comes before Resolve. Initialising
    // the module also starts the ad system, which is not initialised separately here.
    ModuleWorld()
    {
        AddAdapter();
        container->Bind<meta::video::VideoAdSystem>().FromInstance(system);
        game = platform::di::Container::Create(container, "game");
        game->Bind<kernel::ITimeService>().FromInstance(std::static_pointer_cast<kernel::ITimeService>(time));
        game->Bind<game::currencies::IMoneyPerSecondService>().FromInstance(
            std::static_pointer_cast<game::currencies::IMoneyPerSecondService>(money));
        meta::VideoGameInstaller installer;
        game->Install(installer);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros return from the function and
        // cannot be used in a constructor.
        EXPECT_TRUE(game->Build());
        module = game->Resolve<IVideoService>();
        profits = game->Resolve<meta::VideoProfitsService>();
        module->Initialize();
        StepSeconds(1.1f);
    }
};

class VideoModule : public ::testing::Test {
protected:
    ModuleWorld w;
};

// An unrewarded video still counts as watched once the player spent 15 s in it.
TEST(VideoModuleCases, AnUnrewardedVideoCountsAsWatchedFromFifteenSeconds)
{
    struct Case {
        float watchSeconds;
        const char* heard;
        int total;
    };
    // The limit is inclusive. In both rows the network closes without a reward and the system
    // answers false; at 14 seconds the module passes that on as cancelled, at 15 it turns it into
    // finished and counts the video.
    for (const Case& c : {Case{14.0f, "a cancelled", 0}, Case{15.0f, "a finished", 1}}) {
        ModuleWorld world;
        ASSERT_TRUE(world.module->HasVideo());
        world.Network().SetOutcome(RewardedVideoNetwork::Outcome::ClosedBeforeReward);
        world.Network().SetWatchSeconds(c.watchSeconds);
        Heard heard;
        world.module->WatchVideo("X2", heard.Listener("a"));
        world.StepSeconds(c.watchSeconds + 0.1f);
        EXPECT_EQ(heard.calls, std::vector<std::string>{c.heard}) << c.watchSeconds;
        EXPECT_EQ(world.module->TotalVideosWatched(), c.total) << c.watchSeconds;
        // The total is also written to the preferences, not just held in memory.
        EXPECT_EQ(world.Prefs().GetInt("TOTAL_VIDEOS_WATCHED"), c.total) << c.watchSeconds;
    }
}

TEST_F(VideoModule, ARewardedVideoFinishesAndCountsTowardTheTotal)
{
    Heard heard;
    w.module->WatchVideo("X2", heard.Listener("a"));
    w.StepSeconds(30.1f);
    EXPECT_EQ(heard.calls, std::vector<std::string>{"a finished"});
    EXPECT_EQ(w.module->TotalVideosWatched(), 1);
    EXPECT_EQ(w.analytics->VideoAdLines().back(), "VideoAd Saw zone=X2 provider=LocalAdNetwork");
    // The next video arrives about a second after the close, so a second request needs this wait.
    w.StepSeconds(1.1f);
    ASSERT_TRUE(w.module->HasVideo());
    w.module->WatchVideo("X2", heard.Listener("b"));
    w.StepSeconds(30.1f);
    EXPECT_EQ(w.module->TotalVideosWatched(), 2);
}

TEST_F(VideoModule, ARequestRefusedAtOnceReadsAsCancelled)
{
    // Changed after the module was initialised, and it still applies: the setting is consulted
    // when a video is requested. The refusal reaches the listener as cancelled, not as error,
    // before WatchVideo returns.
    w.config->video_ads_enabled = false;
    Heard heard;
    w.module->WatchVideo("X2", heard.Listener("a"));
    EXPECT_EQ(heard.calls, std::vector<std::string>{"a cancelled"});
    EXPECT_EQ(w.module->TotalVideosWatched(), 0);
}

// A "no video" during the show answers the request; the close that follows must not answer it again.
TEST_F(VideoModule, EveryRequestIsAnsweredOnceEvenWhenTheNetworkReportsTwice)
{
    Heard heard;
    w.module->WatchVideo("X2", heard.Listener("a"));
    w.StepSeconds(2.0f);
    w.Network().RaiseAvailabilityChanged(false);
    // Together with the 2 seconds before, this makes 31, past the close at 30. The system then
    // reports a second, rewarded outcome, and the module logs and discards it, so the total stays
    // 0.
    w.StepSeconds(29.0f);
    EXPECT_EQ(heard.calls, std::vector<std::string>{"a cancelled"});
    EXPECT_EQ(w.module->TotalVideosWatched(), 0);
    EXPECT_TRUE(w.log.Contains("#Video# Ignoring a further outcome of the same video."));
}

TEST_F(VideoModule, ASecondRequestBeforeTheAnswerTakesOverTheListener)
{
    Heard heard;
    w.module->WatchVideo("X2", heard.Listener("first"));
    w.StepSeconds(5.0f);
    // The system drops this request because a video is already showing, but the module has already
    // replaced its listener. The first video's close at 30 seconds, within the 31 stepped,
    // therefore answers "second", and one video is counted.
    w.module->WatchVideo("Shop", heard.Listener("second"));
    w.StepSeconds(26.0f);
    EXPECT_EQ(heard.calls, std::vector<std::string>{"second finished"});
    EXPECT_EQ(w.module->TotalVideosWatched(), 1);
}

TEST_F(VideoModule, DisposeForgetsThePendingListener)
{
    Heard heard;
    w.module->WatchVideo("X2", heard.Listener("a"));
    // The video itself plays on in the ad system. Its outcome finds no listener and is not added
    // to the total either.
    w.module->Dispose();
    w.StepSeconds(30.1f);
    EXPECT_TRUE(heard.calls.empty());
    EXPECT_EQ(w.module->TotalVideosWatched(), 0);
}

// A game scene that is gone leaves the run's video system nothing to call back.
TEST_F(VideoModule, AnAnswerAfterTheGameSceneIsGoneReachesNoOne)
{
    Heard heard;
    w.module->WatchVideo("X2", heard.Listener("a"));
    // The test's own handles keep the services alive, so they are released along with the
    // container; only then does the pending callback in the ad system face a module that is gone.
    w.module.reset();
    w.profits.reset();
    w.game->Dispose();
    w.game.reset();
    w.StepSeconds(30.1f);
    EXPECT_TRUE(heard.calls.empty());
}

TEST_F(VideoModule, TheTickRunsTheTimerDown)
{
    w.profits->OnProfitVideoWatched();
    // Time reaches the profit timer through the module: one video gives 1800 seconds, and 100 of
    // them are used up.
    w.module->Tick(100.0f);
    EXPECT_FLOAT_EQ(w.profits->GetProfitsRemainingTime(), 1700.0f);
}

// Builds the timer with nothing but the income service, which shows that it needs neither the ad
// system nor the module.
class VideoProfits : public ::testing::Test {
protected:
    std::shared_ptr<CountingMoneyPerSecond> money = std::make_shared<CountingMoneyPerSecond>();
    std::shared_ptr<meta::VideoProfitsService> profits;
    void SetUp() override
    {
        auto c = platform::di::Container::Create();
        c->Bind<game::currencies::IMoneyPerSecondService>().FromInstance(
            std::static_pointer_cast<game::currencies::IMoneyPerSecondService>(money));
        c->Bind<meta::VideoProfitsService>().To<meta::VideoProfitsService>().AsSingle();
        ASSERT_TRUE(c->Build());
        profits = c->Resolve<meta::VideoProfitsService>();
    }
};

TEST_F(VideoProfits, EachVideoAddsHalfAnHourUpToSixHoursAndRefreshesTheIncome)
{
    // 21000 plus 1800 would be 22800, so the limit of 21600 cuts it off, and a further video adds
    // nothing. After clearing, seven videos give 7 times 1800, or 12600, which is below the limit
    // and kept in full.
    profits->Load({21000.0f});
    profits->OnProfitVideoWatched();
    EXPECT_FLOAT_EQ(profits->GetProfitsRemainingTime(), 21600.0f);
    EXPECT_EQ(money->refreshes, 1);
    profits->OnProfitVideoWatched();
    EXPECT_FLOAT_EQ(profits->GetProfitsRemainingTime(), 21600.0f);
    EXPECT_FLOAT_EQ(profits->GetProfitsLimitTime(), 21600.0f);
    profits->ClearTimeLeft();
    for (int i = 0; i < 7; ++i) profits->OnProfitVideoWatched();
    EXPECT_FLOAT_EQ(profits->GetProfitsRemainingTime(), 12600.0f);
    EXPECT_FLOAT_EQ(profits->Save().remainingTime, 12600.0f);
}

TEST_F(VideoProfits, ATickPastTheEndStopsAtZeroAndRefreshesTheIncomeOnce)
{
    profits->Load({1.5f});
    // 1.5 minus 2.0 would leave -0.5, which is held at 0. Running out refreshes the income once,
    // as the bonus ends there; ticks on an empty timer must not refresh it again.
    profits->Tick(2.0f);
    EXPECT_FLOAT_EQ(profits->GetProfitsRemainingTime(), 0.0f);
    EXPECT_EQ(money->refreshes, 1);
    profits->Tick(2.0f);
    profits->Tick(0.5f);
    EXPECT_EQ(money->refreshes, 1);
    EXPECT_FLOAT_EQ(profits->GetProfitsRemainingTime(), 0.0f);
}

TEST_F(VideoProfits, TheBonusHoldsWhileAnyTimeIsLeft)
{
    struct Case {
        float remaining;
        float bonus;
    };
    // The bonus is all or nothing: a tenth of a second left gives the same 1.0 as the full six
    // hours.
    for (const Case& c : {Case{0.1f, 1.0f}, Case{0.0f, 0.0f}, Case{21600.0f, 1.0f}}) {
        profits->Load({c.remaining});
        EXPECT_FLOAT_EQ(profits->GetProfitsBonus(), c.bonus) << c.remaining;
    }
}

} // namespace

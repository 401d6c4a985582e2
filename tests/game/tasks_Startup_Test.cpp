// The start-up tasks that measure the time away and decide between the welcome-back screen and a tutorial.

#include "scn_Fakes.h"

#include "game/TaskSimulateOffline.h"
#include "game/TaskTryStartTutorial.h"
#include "game/away/AwayService.h"
#include "game/away/AwaySettings.h"
#include "game/away/AwaySimulationResult.h"
#include "game/away/AwaySimulators.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "ui/welcomeback/WelcomeBackMenuController.h"

#include <gtest/gtest.h>

namespace {

// A clock set by hand. The time away is the difference between now and saved, and a saved time of
// 0 means there is no earlier game.
struct Clock final : game::IAwayTimeService {
    std::int32_t saved = 0, now = 0;
    std::int32_t GetCurrentTime() const override { return now; }
    std::int32_t CalculateTimeAwayStartTime() const override { return saved; }
    // Two hours in seconds, the most that may be simulated however long the player was away.
    std::int32_t CalculateTimeAwayLimit() const override { return 7200; }
    bool HasUnlimitedTime() const override { return false; }
};
struct Simulator final : game::IAwaySimulatorService {
    // One entry per request, in order. An empty list proves that the simulator was not asked at
    // all, which a zero income alone would not show.
    std::vector<std::int32_t> simulated;
    std::shared_ptr<game::IAwaySimulationResult> SimulateGame(std::int32_t seconds) override
    {
        simulated.push_back(seconds);
        auto result = std::make_shared<game::AwaySimulationResult>();
        // Two units of money per second make the income traceable to the seconds: 60 seconds give
        // 120, and 7200 give 14400.
        result->SetMoneyGenerated(seconds * 2.0);
        return result;
    }
};
// Counts the attempts and reports that no tutorial started, so the tests see whether one was tried
// without running it.
struct Helper final : meta::FireTutorialsHelper {
    int tries = 0;
    bool TryStartTutorial(const std::vector<std::string>&) override
    {
        ++tries;
        return false;
    }
};

class StartupTasks : public ::testing::Test {
protected:
    std::unique_ptr<platform::engine::Application> app;
    std::shared_ptr<platform::di::Container> c = platform::di::Container::Create();
    std::shared_ptr<Clock> clock = std::make_shared<Clock>();
    std::shared_ptr<Simulator> simulator = std::make_shared<Simulator>();
    std::shared_ptr<Helper> helper = std::make_shared<Helper>();
    std::shared_ptr<ui::WelcomeBackMenuController> welcome;
    platform::engine::GameObject* tasks = nullptr;

    void SetUp() override
    {
        platform::engine::ApplicationOptions options;
        options.consoleLog = false;
        app = std::make_unique<platform::engine::Application>(options);
        auto settings = std::make_shared<game::AwaySettings>();
        // The shortest absence worth simulating. The cases below sit on both sides of it: 59
        // seconds are ignored and 60 are simulated.
        settings->minimunSecondsToSimulate = 60;
        c->Bind<game::IAwayTimeService>().FromInstance(std::static_pointer_cast<game::IAwayTimeService>(clock));
        c->Bind<game::IAwaySimulatorService>().FromInstance(std::static_pointer_cast<game::IAwaySimulatorService>(simulator));
        c->Bind<game::AwaySettings>().FromInstance(settings);
        // The same settings object is bound under a second type, so the threshold set above holds
        // whichever of the two is asked for.
        c->Bind<game::AwayService::Settings>().FromInstance(std::static_pointer_cast<game::AwayService::Settings>(settings));
        c->Bind<game::IAwayService>().To<game::AwayService>().AsSingle();
        c->Bind<game::currencies::ICurrenciesService>().FromInstance(std::make_shared<scntest::Currencies>());
        c->Bind<game::AwayApplierService>().AsSingle();
        c->Bind<meta::FireTutorialsHelper>().FromInstance(std::static_pointer_cast<meta::FireTutorialsHelper>(helper));
        c->Bind<ui::WelcomeBackMenuController>().AsSingle();
        ASSERT_TRUE(c->Build());
        // Bound as a single instance, so this is the controller the injected tasks work on, and a
        // flag set here is the one they read.
        welcome = c->Resolve<ui::WelcomeBackMenuController>();
        tasks = platform::engine::GameObject::Create("Tasks");
    }
    void TearDown() override { app.reset(); }

    // Creates, injects and starts a task in one go. It also expects the task to be complete when
    // DoStart returns, so it does not suit a task that waits for a later callback.
    template <class T>
    T* Run()
    {
        auto* t = tasks->AddComponent<T>();
        c->Inject(*t);
        t->DoStart();
        EXPECT_TRUE(t->IsCompleted());
        return t;
    }
};

struct OfflineCase {
    const char* name;
    std::int32_t saved, now;
    bool shows;
    // The seconds expected to reach the simulator, empty when it should not be called.
    std::vector<std::int32_t> simulated;
};
class SimulateOffline : public StartupTasks, public ::testing::WithParamInterface<OfflineCase> {};

TEST_P(SimulateOffline, SimulatesOnlyASavedGameAwayLongEnough)
{
    const auto& p = GetParam();
    clock->saved = p.saved;
    clock->now = p.now;
    welcome->hasToShow = true;   // left over from an earlier entry
    Run<game::TaskSimulateOffline>();
    // Checks the capped time as well: in BeyondTheLimit the player was away for 100000 seconds,
    // but 7200 are passed on.
    EXPECT_EQ(simulator->simulated, p.simulated);
    // A new game (timestamp 0) leaves the flag alone; a saved one decides it.
    EXPECT_EQ(welcome->hasToShow, p.saved == 0 ? true : p.shows);
    EXPECT_EQ(welcome->HasResult(), p.shows);
    // The details are read only here because front() needs a non-empty list, and the cases that
    // show the screen are those with an entry.
    if (p.shows) {
        EXPECT_DOUBLE_EQ(welcome->Income(), p.simulated.front() * 2.0);
        EXPECT_EQ(welcome->TimeAway(), 0) << "the stand-in simulator reports no real time";
        EXPECT_EQ(welcome->TimeAwayLimit(), 7200);
    }
}

// ClockBehindTheSave covers a negative absence of 1000 seconds, which must be treated as too short
// and not as a large number.
INSTANTIATE_TEST_SUITE_P(Cases, SimulateOffline,
                         ::testing::Values(OfflineCase{"NoSave", 0, 1000000, false, {}},
                                           OfflineCase{"UnderAMinute", 1000000, 1000059, false, {}},
                                           OfflineCase{"ClockBehindTheSave", 1000000, 999000, false, {}},
                                           OfflineCase{"AMinute", 1000000, 1000060, true, {60}},
                                           OfflineCase{"BeyondTheLimit", 1000000, 1100000, true, {7200}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupTasks, AnEarlierResultIsNotPaidOnTheNextEntry)
{
    auto old = std::make_shared<game::AwaySimulationResult>();
    old->SetMoneyGenerated(500);
    welcome->SetData(old);
    clock->saved = 1000000;
    // Ten seconds away is below the threshold of 60, so there is no new result to replace the old
    // 500. The task has to drop the old one itself.
    clock->now = 1000010;
    Run<game::TaskSimulateOffline>();
    EXPECT_FALSE(welcome->HasResult());
    // Applying without a result must pass quietly and leave the applier with nothing applied.
    welcome->ApplyResult();
    EXPECT_EQ(c->Resolve<game::AwayApplierService>()->LastResult(), nullptr);
}

TEST_F(StartupTasks, ATutorialIsTriedOnlyWhenNoWelcomeBackIsDue)
{
    // With the screen due, the task completes without trying a tutorial, leaving that to the
    // screen's Continue.
    welcome->hasToShow = true;
    Run<game::TaskTryStartTutorial>();
    EXPECT_EQ(helper->tries, 0);
    welcome->hasToShow = false;
    Run<game::TaskTryStartTutorial>();
    EXPECT_EQ(helper->tries, 1);
    // Continuing on the screen tries it then.
    welcome->Continue();
    EXPECT_EQ(helper->tries, 2);
}

} // namespace

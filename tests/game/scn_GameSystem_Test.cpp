// The game loop's orders and its save-on-leave rule, against recording services.

#include "scn_Fakes.h"

#include "game/GameSystem.h"
#include "game/currencies/ICurrencyCollectPool.h"
#include "game/currencies/IResourcesEffectsService.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using scntest::Journal;

namespace {

// The loop runs in a bare application against services that note each call in one shared journal.
// A test clears the journal with Take, makes one call and compares the whole list, so an extra,
// missing or misplaced call fails alike.
class GameLoop : public ::testing::Test {
protected:
    platform::engine::LogCapture log;
    std::unique_ptr<platform::engine::Application> app;
    std::shared_ptr<platform::di::Container> container;
    scntest::LoopServices services;
    scntest::Flow gameFlow{"gameFlow"};
    scntest::Flow cinematicFlow{"cinematicFlow"};
    game::GameSystem* system = nullptr;

    void SetUp() override
    {
        platform::engine::ApplicationOptions options;
        options.consoleLog = false;
        options.seed = 1;
        app = std::make_unique<platform::engine::Application>(options);
        // The logger's switch is global and GameSystem turns it off in Initialize, so it is set on
        // here and again in TearDown; otherwise one test's state would reach the next.
        platform::engine::Log::SetEnabled(true);
        container = platform::di::Container::Create();
        services.Bind(*container);
        auto* go = platform::engine::GameObject::Create("GameSystem");
        system = go->AddComponent<game::GameSystem>();
        // The system gets plain pointers to flows owned by the fixture. They stay valid because
        // TearDown destroys the app, and the system with it, while the fixture's members still
        // exist.
        system->SetFlows(&gameFlow, &cinematicFlow);
        container->Inject(*system);
        auto* header = platform::engine::GameObject::Create("Header")->AddComponent<scntest::HeaderRecorder>();
        services.ui->_header = header;
        // The header asks for the flag at the moment it is refreshed, so its note shows whether
        // play was already on by then.
        header->playing = [this] { return system->IsPlaying(); };
        // The journal outlives a single test, so whatever was noted before or during the set-up is
        // dropped here.
        Journal().clear();
    }
    void TearDown() override
    {
        app.reset();
        platform::engine::Log::SetEnabled(true);
    }
    // Reading also empties the journal, so each call returns only what was noted since the one
    // before.
    std::vector<std::string> Take()
    {
        std::vector<std::string> out = Journal();
        Journal().clear();
        return out;
    }
};

TEST_F(GameLoop, InitializeSwitchesTheLoggerOffFirstAndRunsTheDocumentedOrder)
{
    system->Initialize();
    // Statistics is the first service to be initialised, so logging being off at that moment shows
    // that the switch came before all of them.
    EXPECT_FALSE(services.statistics->logsOnAtInitialize);
    EXPECT_FALSE(platform::engine::Log::IsEnabled());
    const std::vector<std::string> expected{
        "statistics.Initialize", "currencies.Initialize", "ui.Initialize", "camera.Initialize", "walk.Initialize 0",
        "resources.Initialize", "generators.Initialize", "points.Initialize", "vehicles.Initialize",
        "people.Initialize", "dangers.Initialize", "decoration.Initialize", "stations.Initialize",
        "buildings.Initialize", "districts.Initialize", "units.Initialize", "workers.Initialize",
        "researches.Initialize", "upgrades.Initialize", "prestige.Initialize", "fog.Initialize", "cards.Initialize",
        "quests.Initialize", "quests.RefreshActiveQuestGroup", "select.Initialize", "video.Initialize",
        "managers.Initialize", "vip.Initialize", "timedBonus.Initialize", "squares.Initialize",
        "tutorials.Initialize", "tutorialsHelper.Initialize", "gameFlow.Initialize", "gameFlow.Enable",
        "cinematicFlow.Initialize", "cinematicFlow.Enable", "goals.RefreshRetentionAnalytics",
        "goals.CheckNotificationClicked"};
    EXPECT_EQ(Take(), expected);
}

TEST_F(GameLoop, TheWalkClockStartsAtTheScaledTimeSinceStart)
{
    // Thirty frames of 0.1 s add up to 3 seconds, which is the figure expected in the note;
    // without frames beforehand it is 0.
    app->RunFrames(30, 0.1f);
    system->Initialize();
    const auto trace = Take();
    EXPECT_NE(std::find(trace.begin(), trace.end(), "walk.Initialize 3"), trace.end());
}

TEST_F(GameLoop, FramesTickOnlyTheAlwaysOnPartWhileNotPlayingAndEverythingWhilePlaying)
{
    const std::vector<std::string> always{"gameFlow.Tick", "cinematicFlow.Tick", "debug.Tick",
                                          "ui.Tick",       "select.Tick",        "camera.Tick"};
    // The list for play starts as a copy of the other, which also fixes the order: the part that
    // runs even in a pause comes first, and the walk's job is ended, its events processed and a
    // new job started at the very end.
    std::vector<std::string> playing = always;
    for (const char* s : {"time.Tick", "vehicles.Tick", "people.Tick", "buildings.Tick", "districts.Tick",
                          "units.Tick", "stations.Tick", "researches.Tick", "upgrades.Tick", "dangers.Tick",
                          "video.Tick", "vip.Tick", "timedBonus.Tick", "walk.EndJob", "walk.ProcessEvents",
                          "walk.StartJob"})
        playing.emplace_back(s);

    system->Initialize();
    Take();
    system->Tick(0.016f);
    EXPECT_EQ(Take(), always);

    system->Resume();
    // Resume refreshes the header, and that note is thrown away so that only the tick is compared.
    Take();
    system->Tick(0.016f);
    EXPECT_EQ(Take(), playing);

    // The journal is not emptied after Pause, so this also requires that pausing itself calls none
    // of the recorded services.
    system->Pause();
    system->Tick(0.016f);
    EXPECT_EQ(Take(), always);
}

TEST_F(GameLoop, TheEngineFrameAndFixedStepReachTheLoopAndThePhysicsStepReachesTheCameraOnly)
{
    system->Initialize();
    // The component starts in its first frame, after that frame's fixed steps.
    app->Step(0.02f);
    Take();
    // 0.05 s at the default fixed step of 0.02 s: two fixed steps (0.01 s carried over), one frame.
    app->Step(0.05f);
    const auto trace = Take();
    // The time left over is carried to the next frame: 0.05 s holds two steps of 0.02 s and keeps
    // 0.01 s, so the camera gets two physics steps but one tick.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "camera.TickPhysics"), 2);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "camera.Tick"), 1);
    system->TickPhysics(0.02f);
    EXPECT_EQ(Take(), std::vector<std::string>{"camera.TickPhysics"});
}

TEST_F(GameLoop, DisposeRunsItsOrderAndStopsPlay)
{
    system->Initialize();
    system->Resume();
    Take();
    system->Dispose();
    EXPECT_FALSE(system->IsPlaying());
    // This order is not that of Initialize turned round: ui and currencies are set up early and
    // also go early. The walk's job is ended before its data is reset, and the flows are disabled
    // last.
    const std::vector<std::string> expected{
        "tutorialsHelper.Dispose", "tutorials.Dispose", "ui.Dispose", "currencies.Dispose", "managers.Dispose",
        "camera.Dispose", "cards.Dispose", "quests.Dispose", "video.Dispose", "fog.Dispose", "upgrades.Dispose",
        "researches.Dispose", "vehicles.Dispose", "points.Dispose", "people.Dispose", "generators.Dispose",
        "districts.Dispose", "buildings.Dispose", "stations.Dispose", "decoration.Dispose", "dangers.Dispose",
        "units.Dispose", "resources.Dispose", "workers.Dispose", "prestige.Dispose", "statistics.Dispose",
        "select.Dispose", "vip.Dispose", "timedBonus.Dispose", "squares.Dispose", "walk.EndJob", "walk.Reset",
        "gameFlow.Disable", "cinematicFlow.Disable"};
    EXPECT_EQ(Take(), expected);
}

TEST_F(GameLoop, DisposeClearsTheActiveQuestGroup)
{
    system->Initialize();
    auto quests = container->Resolve<meta::FireQuestSystem>();
    // The group has to be set beforehand, or finding it null after Dispose would prove nothing.
    ASSERT_NE(quests->ActiveQuestGroup, nullptr);
    system->Dispose();
    EXPECT_EQ(quests->ActiveQuestGroup, nullptr);
}

TEST_F(GameLoop, InitializeLeavesPlayOffEvenAfterPlay)
{
    system->Initialize();
    system->Resume();
    ASSERT_TRUE(system->IsPlaying());
    // The second call comes without a Dispose in between, so Initialize has to clear the flag by
    // itself.
    system->Initialize();
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(GameLoop, ResumeRefreshesTheHeaderAfterSettingTheFlag)
{
    system->Initialize();
    Take();
    system->Resume();
    // Refreshing before the flag was set would have left "playing=0" here.
    EXPECT_EQ(Take(), std::vector<std::string>{"header.Refresh playing=1"});
}

// One way of leaving or returning to the app, with the number of saves it causes during play; in
// the other states each case must cause none.
struct LeaveCase {
    const char* name;
    std::function<void(platform::engine::Application&, game::GameSystem&)> leave;
    int savesWhilePlaying;
};

class GameLoopLeave : public GameLoop, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(GameLoopLeave, SavesOnceWhilePlayingAndNeverOtherwise)
{
    const LeaveCase& c = GetParam();
    system->Initialize();
    // The same event is raised four times and the save counter is never reset, so the expected
    // total moves only in the second round. Minimising gives 0, 2, 2 and 2.
    c.leave(*app, *system);
    EXPECT_EQ(services.save->saves, 0) << "not playing after Initialize";

    system->Resume();
    c.leave(*app, *system);
    EXPECT_EQ(services.save->saves, c.savesWhilePlaying) << "playing";

    system->Pause();
    c.leave(*app, *system);
    EXPECT_EQ(services.save->saves, c.savesWhilePlaying) << "after a pause";

    // Play is switched on again so that it is Dispose, and not the earlier pause, that keeps the
    // last event from saving.
    system->Resume();
    system->Dispose();
    c.leave(*app, *system);
    EXPECT_EQ(services.save->saves, c.savesWhilePlaying) << "after Dispose";
}

// Minimising raises both the loss of focus and the pause, and each saves, hence 2. The last three
// cases call the handlers directly and expect nothing. The names become part of the test names, so
// they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Events, GameLoopLeave,
    ::testing::Values(
        // Through the engine: leaving the app raises focus false and pause true; coming back does nothing.
        LeaveCase{"FocusLost", [](platform::engine::Application& a, game::GameSystem&) { a.SetFocus(false); a.SetFocus(true); }, 1},
        LeaveCase{"Paused", [](platform::engine::Application& a, game::GameSystem&) { a.SetPaused(true); a.SetPaused(false); }, 1},
        LeaveCase{"Minimised", [](platform::engine::Application& a, game::GameSystem&) { a.Minimise(); a.Restore(); }, 2},
        LeaveCase{"FocusGained", [](platform::engine::Application&, game::GameSystem& s) { s.OnApplicationFocus(true); }, 0},
        LeaveCase{"Unpaused", [](platform::engine::Application&, game::GameSystem& s) { s.OnApplicationPause(false); }, 0},
        LeaveCase{"GainFocusCall", [](platform::engine::Application&, game::GameSystem& s) { s.OnGainFocus(); }, 0}),
    [](const ::testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.name); });

TEST_F(GameLoop, QuitWhilePlayingSavesOnce)
{
    system->Initialize();
    system->Resume();
    app->Quit();
    EXPECT_EQ(services.save->saves, 1);
}

// Stand-ins that only say when their running effects are finished.
struct EffectsCompleter final : game::currencies::ICurrencyCollectPool, game::currencies::IResourcesEffectsService {
    void Initialize() override {}
    void Dispose() override {}
    std::shared_ptr<game::currencies::ICurrencyCollectView> Spawn() override { return nullptr; }
    void Despawn(const std::shared_ptr<game::currencies::ICurrencyCollectView>&) override {}
    void AddCurrencyAnimated(game::currencies::ResourceFx::eResourceType, double, glm::vec2, const std::string&) override {}
    void ShowCurrencyExplosion(game::currencies::ResourceFx::eResourceType) override {}
    // This one override answers for both interfaces, so an object bound under both leaves the same
    // note twice.
    void CompleteRunning() override { scntest::Note("effects.CompleteRunning"); }
};

TEST_F(GameLoop, LosingFocusFinishesTheRunningCurrencyEffectsBeforeItSaves)
{
    // A single object is bound under both interfaces, with a cast choosing the base for each
    // binding.
    auto effects = std::make_shared<EffectsCompleter>();
    container->Bind<game::currencies::ICurrencyCollectPool>().FromInstance(
        std::static_pointer_cast<game::currencies::ICurrencyCollectPool>(effects));
    container->Bind<game::currencies::IResourcesEffectsService>().FromInstance(
        std::static_pointer_cast<game::currencies::IResourcesEffectsService>(effects));
    // SetUp injected the system before these two bindings existed, so it is injected again to
    // receive them.
    container->Inject(*system);
    system->Initialize();
    system->Resume();
    Take();
    system->OnApplicationFocus(false);
    // Both services finish their effects before the save is written; a save noted ahead of either
    // one fails the comparison.
    EXPECT_EQ(Take(), (std::vector<std::string>{"effects.CompleteRunning", "effects.CompleteRunning", "save.Save"}));
}

TEST_F(GameLoop, QuitWhileNotPlayingDoesNotSave)
{
    system->Initialize();
    // The system is initialised but was never resumed, so quitting finds play off and leaves the
    // counter at zero.
    app->Quit();
    EXPECT_EQ(services.save->saves, 0);
}

} // namespace

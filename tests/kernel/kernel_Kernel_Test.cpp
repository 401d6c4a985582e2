/*
 * Drives a kernel through boot and scene changes one simulated frame at a time and checks the
 * order of graph starts, the lock, the loading screen and the active scene. The fixture supplies a
 * kernel that already sits in scene K; a test calls Initialize or goes straight to EnterScene,
 * then steps the application until changingMainScene turns false. Task starts land in a shared
 * journal, which tests clear to look at one phase alone. The lock opens before the change ends,
 * because the enter graph runs in between.
 */
#include "kernel_Support.h"

#include "kernel/tasks/TaskEnterScene.h"
#include "kernel/tasks/TaskWait.h"

namespace kerneltest {
namespace {

using platform::engine::LogCapture;
using platform::engine::LogLevel;

using KernelBoot = KernelFixture;

TEST_F(KernelBoot, InitializeBootsAndThenEntersTheActiveScene)
{
    LogCapture log;
    kernel->Initialize();
    EXPECT_EQ(app->GetTime().targetFrameRate(), 60);
    EXPECT_EQ(kernel->currentScene(), Scene("K"));
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"#Kernel# Kernel initialized. Start tasks can now be started.",
                                                     "#Kernel# Starting kernel initial tasks."}));
    // The boot step starts inside Initialize itself, while K's enter step needs further frames,
    // hence the steps that follow.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"start BootStep"}));
    app->RunFrames(3, 0.02f);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"start BootStep", "start KEnterStep"}));
}

TEST_F(KernelBoot, ActiveSceneWithoutRecordWarnsAndStillBoots)
{
    // Takes out the first record, which is K's, although K is the scene already loaded. Two
    // warnings are expected, one for the missing record and one for the entry that can't be made,
    // and the boot step still runs once.
    settings->scenes.erase(settings->scenes.begin());
    LogCapture log;
    kernel->Initialize();
    app->RunFrames(3, 0.02f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "The initial scene isn't defined in KernelSettings. Add it to fix the error."));
    EXPECT_EQ(CountOf("start BootStep"), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Unable to enter current scene from kernel: "));
}

using KernelChange = KernelFixture;

TEST_F(KernelChange, BehindAScreenRunsEveryStepInOrder)
{
    kernel->Initialize();
    app->RunFrames(3, 0.02f);
    Journal().clear();
    auto& resources = app->GetResources();
    // Both counters are read as a baseline, so the checks further down ask for exactly one more
    // call each, whatever happened before the change.
    const int unloads = resources.unloadUnusedAssetsCalls();
    const int collects = resources.collectGarbageCalls();

    kernel->EnterScene(Scene("A"), screen);
    EXPECT_TRUE(kernel->changingMainScene());
    EXPECT_TRUE(kernel->enterMainSceneLocked());
    EXPECT_EQ(kernel->previousScene(), Scene("K"));
    EXPECT_EQ(kernel->currentScene(), Scene("A"));
    EXPECT_TRUE(screen->InTransition());
    EXPECT_TRUE(Journal().empty()); // the exit graph waits for the screen's report

    // One frame is enough for the screen to finish its show and report it, and the exit step
    // starts in that same frame.
    app->Step(0.02f);
    EXPECT_TRUE(screen->IsVisible());
    EXPECT_EQ(Journal(), (std::vector<std::string>{"start KExitStep"}));
    EXPECT_EQ(resources.unloadUnusedAssetsCalls(), unloads); // not before the exit graph has booted

    // Turns false if a frame ends with the lock still held although A is loaded and both progress
    // values have reached 1. The loop thus ties the opening of the lock to the end of the load.
    bool lockedUntilLoaded = true;
    while (kernel->changingMainScene()) {
        app->Step(0.02f);
        if (kernel->enterMainSceneLocked() && app->Scenes().IsLoaded("A") && Scene("A")->loadProgress >= 1.0f &&
            screen->Progress() >= 1.0f)
            lockedUntilLoaded = false;
    }
    EXPECT_TRUE(lockedUntilLoaded);
    EXPECT_EQ(resources.unloadUnusedAssetsCalls(), unloads + 1);
    EXPECT_EQ(resources.collectGarbageCalls(), collects + 1);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"start KExitStep", "start AEnterStep"}));
    EXPECT_EQ(Active(), "A");
    EXPECT_EQ(screen->Progress(), 1.0f);
    // The end of the change puts back the kernel's mark for a shown screen, the progress in A's
    // record and the lock, so the next change doesn't start with leftovers. The screen's own
    // progress stays at 1.
    EXPECT_FALSE(kernel->hasLoadingScreenFinishedShowing());
    EXPECT_EQ(Scene("A")->loadProgress, 0.0f);
    EXPECT_FALSE(kernel->enterMainSceneLocked());
    app->Step(0.02f);
    EXPECT_FALSE(screen->IsVisible());
}

TEST_F(KernelChange, WithoutAScreenTheLockHoldsUntilTheSceneHasLoaded)
{
    kernel->EnterScene(Scene("A"), nullptr);
    // The count is checked before each step, so a frame that begins locked can't have an enter
    // step behind it.
    while (kernel->enterMainSceneLocked()) {
        EXPECT_EQ(CountOf("start AEnterStep"), 0);
        app->Step(0.02f);
    }
    EXPECT_TRUE(app->Scenes().IsLoaded("A"));
    RunChange();
    EXPECT_EQ(CountOf("start AEnterStep"), 1);
}

TEST_F(KernelChange, AVisibleScreenIsNotWaitedForAndIsHiddenAtTheEnd)
{
    screen->Show();
    app->Step(0.02f);
    ASSERT_TRUE(screen->IsVisible());
    // The screen is already up and its report is made by hand, so there is no show left to wait
    // for. The change still takes the screen over and hides it when it ends.
    kernel->MarksLoadingScreenAsShown();
    kernel->EnterScene(Scene("A"), screen);
    EXPECT_TRUE(kernel->enterMainSceneLocked());
    RunChange();
    app->Step(0.02f);
    EXPECT_FALSE(screen->IsVisible());
    EXPECT_EQ(Active(), "A");
}

TEST_F(KernelChange, AReportThatArrivedFirstSkipsTheWait)
{
    kernel->Initialize();
    app->RunFrames(3, 0.02f);
    Journal().clear();
    // The report comes before the change that needs it. The exit step is then in the journal as
    // soon as EnterScene returns, with no frame in between.
    kernel->MarksLoadingScreenAsShown();
    kernel->EnterScene(Scene("A"), screen);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"start KExitStep"}));
}

// A loading screen whose show takes half a second, as the prestige's count does.
class SlowLoadingScreen : public ui::LoadingScreen {
protected:
    // An empty interval takes the place of an animation. At 0.02 s a frame, 0.5 s needs about 25
    // frames, so the show is still running after the test's first 20 frames (0.4 s) and over after
    // 30 (0.6 s).
    platform::tween::Sequence ShowInternal() override
    {
        platform::tween::Sequence s = NewSequence();
        s.AppendInterval(0.5f);
        return s;
    }
};

// One screen has gone through a whole show and hide before the change begins with another. If the
// old report counted for the new change, the exit step would start while the slow screen was still
// coming up.
TEST_F(KernelChange, AnEarlierShowsReportDoesNotEndTheWaitForTheNewScreensShow)
{
    kernel->Initialize();
    app->RunFrames(3, 0.02f);
    // Another screen was shown and hidden before: its report belongs to it and to that show.
    screen->Show();
    app->RunFrames(2, 0.02f);
    ASSERT_TRUE(screen->HasFinishedShowing());
    screen->Hide();
    app->RunFrames(2, 0.02f);
    ASSERT_FALSE(screen->IsVisible());
    // Kept across the change, as the game's loading screens are: the scene it was made in is left.
    platform::engine::GameObject* slowObject = platform::engine::GameObject::Create("Slow");
    platform::engine::DontDestroyOnLoad(slowObject);
    auto* slow = slowObject->AddComponent<SlowLoadingScreen>();
    Journal().clear();

    kernel->EnterScene(Scene("A"), slow);
    app->RunFrames(20, 0.02f);
    EXPECT_TRUE(Journal().empty()) << "0.4 s into the show";
    EXPECT_FALSE(slow->HasFinishedShowing());
    app->RunFrames(10, 0.02f);
    EXPECT_TRUE(slow->HasFinishedShowing());
    ASSERT_FALSE(Journal().empty());
    EXPECT_EQ(Journal().front(), "start KExitStep");
    RunChange();
    EXPECT_EQ(Active(), "A");
}

TEST_F(KernelChange, ALoadedSceneIsNotLoadedAgainAndTheInitialSceneIsNeverEntered)
{
    kernel->EnterScene(Scene("A"), nullptr);
    RunChange();
    Journal().clear();
    const auto loadedBefore = app->Scenes().LoadedScenes().size();

    // K stays loaded beside A. Entering it runs A's exit graph and moves currentScene, but starts
    // no enter step of K and leaves A the active scene, so currentScene and the active scene
    // differ from here on.
    kernel->EnterScene(Scene("K"), nullptr);
    RunChange();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"start AExitStep"}));
    EXPECT_EQ(app->Scenes().LoadedScenes().size(), loadedBefore); // K found loaded
    EXPECT_EQ(Active(), "A");                                    // not activated
    EXPECT_EQ(kernel->currentScene(), Scene("K"));

    Journal().clear();
    // Going back runs K's exit step even though K's enter step was skipped, and A's enter step
    // runs again on the scene that stayed loaded.
    kernel->EnterScene(Scene("A"), nullptr);
    EXPECT_TRUE(app->Scenes().IsLoaded("A"));
    RunChange();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"start KExitStep", "start AEnterStep"}));
}

TEST_F(KernelChange, ASecondEnterWhileLockedIsRefused)
{
    LogCapture log;
    kernel->EnterScene(Scene("A"), nullptr);
    // The refused request is dropped, not queued: the change to A goes on and S never becomes
    // active.
    kernel->EnterScene(Scene("S"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "EnterScene ignored, already changing scene"));
    RunChange();
    EXPECT_EQ(Active(), "A");
}

TEST_F(KernelChange, AnEnterDuringTheEnterGraphAbandonsTheFirstChange)
{
    // Keeps A's enter step from completing. The first change then stays in its enter graph with
    // the lock already open, which is the state where a second EnterScene is accepted.
    KernelTestTask::HeldName() = "AEnterStep";
    kernel->MarksLoadingScreenAsShown();
    kernel->EnterScene(Scene("A"), screen);
    // The limit of 20 frames makes a lock that never opens fail the assertion below instead of
    // hanging the test.
    for (int i = 0; i < 20 && kernel->enterMainSceneLocked(); ++i) app->Step(0.02f);
    ASSERT_FALSE(kernel->enterMainSceneLocked());
    ASSERT_EQ(CountOf("start AEnterStep"), 1);
    app->Step(0.02f);
    ASSERT_TRUE(screen->IsVisible()) << screen->InTransition() << " " << Journal().size();

    // This change has no screen of its own, and the hiding belonged to the end of the change it
    // replaces. Nobody hides the screen after that, so it stays up although S has been entered.
    kernel->EnterScene(Scene("S"), nullptr);
    EXPECT_TRUE(screen->IsVisible()) << "right after";
    RunChange();
    EXPECT_TRUE(screen->IsVisible()) << ::testing::PrintToString(Journal());
    EXPECT_EQ(Active(), "S");
    EXPECT_EQ(CountOf("start SEnterStep"), 1);
    app->Step(0.02f);
    EXPECT_TRUE(screen->IsVisible()); // the abandoned change never reached its end
}

// The parameter is the number of seconds the boot waits before it enters A.
class KernelBootEntersA : public KernelFixture, public ::testing::WithParamInterface<float> {};

TEST_P(KernelBootEntersA, TheNewScenesEnterGraphRunsOnceWithoutWarning)
{
    platform::engine::GameObject* boot = platform::engine::GameObject::Find("Kernel/Boot");
    // Both tasks hang below the boot object and are added before Initialize, so they are in place
    // when the boot graph starts.
    auto* wait = platform::engine::GameObject::Create("BootWait", boot->transform())->AddComponent<kernel::TaskWait>();
    wait->secondsToWait = GetParam();
    wait->isBoot = true;
    auto* enter = platform::engine::GameObject::Create("EnterA", boot->transform())->AddComponent<kernel::TaskEnterScene>();
    enter->sceneName = "A";
    enter->_kernel = std::shared_ptr<kernel::Kernel>(std::shared_ptr<void>(), kernel);

    LogCapture log;
    kernel->Initialize();
    app->RunFrames(30, 0.02f);
    EXPECT_EQ(CountOf("start AEnterStep"), 1);
    // The boot has already asked for A, so K's own enter step must not run, and no warning may
    // come from skipping it.
    EXPECT_EQ(CountOf("start KEnterStep"), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    EXPECT_EQ(Active(), "A");
}

// The boot ends before A has loaded (no wait) and after it has (a wait longer than the load).
INSTANTIATE_TEST_SUITE_P(LoadTiming, KernelBootEntersA, ::testing::Values(0.0f, 0.2f));

TEST_F(KernelChange, ASecondaryLoadIgnoresTheLockAndAnAdditiveControllerTakesTheMainPath)
{
    kernel->EnterScene(Scene("A"), nullptr);
    ASSERT_TRUE(kernel->enterMainSceneLocked());
    LogCapture log;
    // Ov is additive and has no controller, so it loads beside the running change: the lock raises
    // no error and currentScene stays on A.
    kernel->EnterScene(Scene("Ov"), nullptr);
    RunChange();
    app->RunFrames(3, 0.02f);
    EXPECT_TRUE(app->Scenes().IsLoaded("Ov"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(kernel->currentScene(), Scene("A"));

    // AC is additive as well but names a controller, and that makes it a main scene. currentScene
    // moves to it and both A's exit and AC's enter step run, yet A isn't unloaded.
    kernel->EnterScene(Scene("AC"), nullptr);
    EXPECT_EQ(kernel->currentScene(), Scene("AC"));
    RunChange();
    EXPECT_TRUE(app->Scenes().IsLoaded("A")); // additive: A stays
    EXPECT_EQ(Active(), "AC");
    EXPECT_EQ(CountOf("start AExitStep"), 1);
    EXPECT_EQ(CountOf("start ACEnterStep"), 1);
}

TEST_F(KernelChange, UnknownIdsAndMissingRecordsChangeNothing)
{
    LogCapture log;
    kernel->EnterScene(42, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The scene doesn't exist, id: 42"));
    // A null record and a restart before any scene has been entered are each refused with an
    // error, which with the unknown id makes three.
    kernel->EnterScene(std::shared_ptr<kernel::SceneModel>(), nullptr);
    kernel->RestartScene();
    EXPECT_FALSE(kernel->changingMainScene());
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
}

TEST_F(KernelChange, RestartWhileLockedStopsAndReentersThePreviousScene)
{
    kernel->Initialize();
    app->RunFrames(3, 0.02f);
    kernel->EnterScene(Scene("A"), nullptr);
    ASSERT_TRUE(kernel->enterMainSceneLocked());
    // Unlike EnterScene, a restart isn't turned away by the lock. The change from K to A is broken
    // off and the two trade places: K is current again and A is the previous scene.
    kernel->RestartScene();
    EXPECT_EQ(kernel->currentScene(), Scene("K"));
    EXPECT_EQ(kernel->previousScene(), Scene("A"));
    RunChange();
    EXPECT_FALSE(kernel->changingMainScene());
    EXPECT_FALSE(kernel->enterMainSceneLocked());
}

TEST_F(KernelChange, SceneIndexAnswersZeroForTheFirstAndForAMissingId)
{
    EXPECT_EQ(settings->GetSceneIndexById(0), 0);
    // An answer of 0 doesn't tell a caller whether the id was found: id 0 and the absent id 77
    // give the same index.
    EXPECT_EQ(settings->GetSceneIndexById(77), 0);
    EXPECT_EQ(settings->GetSceneIndexById(2), 2);
}

TEST_F(KernelChange, EnterAndWaitEndsOnTheNextFrameAtTheEarliest)
{
    auto* controller = platform::engine::GameObject::Find("KController")->GetComponent<kernel::SceneController>();
    bool ended = false;
    kernel->StartRoutine([controller, &ended]() -> platform::engine::Routine {
        co_await controller->EnterAndWait();
        ended = true;
    });
    // The routine has run up to its await inside StartRoutine, so the enter step has started. The
    // await still doesn't end in that call, although the step completes at once.
    EXPECT_FALSE(ended);
    EXPECT_EQ(CountOf("start KEnterStep"), 1);
    app->Step(0.02f);
    app->Step(0.02f);
    EXPECT_TRUE(ended);
}

} // namespace
} // namespace kerneltest

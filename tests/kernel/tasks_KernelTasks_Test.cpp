/*
 * Runs the kernel's start-up tasks one by one against a live application and checks when each
 * reports itself complete and what it leaves behind. A test creates the task as a component, fills
 * the fields it needs by hand in place of injection, and calls WaitDependencies, which here leads
 * straight to the task's own work. Some tasks finish inside that call; others need frames stepped
 * before IsCompleted turns true. The locale tests also share a localization object process-wide,
 * which must be unset before that object is destroyed.
 */
#include "kernel_Support.h"

#include "kernel/RestartManager.h"
#include "kernel/tasks/TaskEnableInactivityCheck.h"
#include "kernel/tasks/TaskEnterInitialScene.h"
#include "kernel/tasks/TaskEnterScene.h"
#include "kernel/tasks/TaskInitLocale.h"
#include "kernel/tasks/TaskUnloadScene.h"
#include "kernel/tasks/TaskWait.h"
#include "platform/engine/Culture.h"
#include "platform/localization/Localization.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace kerneltest {
namespace {

using platform::engine::GameObject;
using platform::engine::LogCapture;
using platform::engine::LogLevel;

class KernelTasks : public KernelFixture {
protected:
    template <class T>
    T* Make(const std::string& name)
    {
        GameObject* object = GameObject::Create(name);
        platform::engine::DontDestroyOnLoad(object); // outlives the scene changes it takes part in
        T* task = object->AddComponent<T>();
        // Only tasks with a _kernel field get one; for others the branch is not compiled. The
        // shared_ptr shares ownership with an empty pointer, so it points at the fixture's kernel
        // but never deletes it.
        if constexpr (requires { task->_kernel; })
            task->_kernel = std::shared_ptr<kernel::Kernel>(std::shared_ptr<void>(), kernel);
        return task;
    }
};

TEST_F(KernelTasks, EnterSceneUsesTheNameWithoutScreenAndCompletesAtOnce)
{
    auto* task = Make<kernel::TaskEnterScene>("Enter");
    task->sceneName = "A";
    task->sceneId = 2;
    task->WaitDependencies();
    EXPECT_TRUE(task->IsCompleted());
    EXPECT_EQ(kernel->currentScene(), Scene("A"));
    EXPECT_FALSE(screen->InTransition());

    LogCapture log;
    // No frame has run since the first task, so its change is still under way and this one is
    // turned down. It completes all the same, so a refused change does not leave the task open for
    // ever.
    auto* refused = Make<kernel::TaskEnterScene>("Refused");
    refused->sceneId = 2;
    refused->WaitDependencies();
    EXPECT_TRUE(refused->IsCompleted());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "EnterScene ignored, already changing scene"));

    auto* missing = Make<kernel::TaskEnterScene>("Missing");
    missing->sceneName = "Nowhere";
    missing->WaitDependencies();
    EXPECT_TRUE(missing->IsCompleted());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The scene doesn't exist, name: Nowhere"));
}

TEST_F(KernelTasks, EnterInitialSceneWaitsForTheRunningChangeThenForItsOwn)
{
    kernel->Initialize();
    app->RunFrames(3, 0.02f);
    kernel->EnterScene(Scene("A"), nullptr);
    auto* task = Make<kernel::TaskEnterInitialScene>("Initial");
    task->WaitDependencies();
    EXPECT_EQ(kernel->currentScene(), Scene("A"));
    // At most 200 frames of 0.02 s, 4 s of game time, so a change that never comes fails the check
    // below instead of hanging. In each frame the task must still be open.
    for (int i = 0; i < 200 && kernel->currentScene() == Scene("A"); ++i) {
        ASSERT_FALSE(task->IsCompleted());
        app->Step(0.02f);
    }
    EXPECT_EQ(kernel->currentScene(), Scene("K"));
    // The current scene is already K while the change is still running; completion has to follow
    // the end of the change, not the switch of the current scene.
    EXPECT_TRUE(kernel->changingMainScene());
    EXPECT_FALSE(task->IsCompleted());
    RunChange();
    app->Step(0.02f);
    EXPECT_TRUE(task->IsCompleted());
}

TEST_F(KernelTasks, UnloadSceneCompletesAtOnceWhenNotLoadedElseAfterTheUnload)
{
    auto* absent = Make<kernel::TaskUnloadScene>("UnloadAbsent");
    absent->sceneName = "A";
    absent->WaitDependencies();
    EXPECT_TRUE(absent->IsCompleted());

    app->Scenes().LoadScene("A", platform::engine::LoadSceneMode::Additive);
    auto& resources = app->GetResources();
    // Taken before the unload, since earlier steps may have raised these counters; the checks
    // below are for exactly one more.
    const int collects = resources.collectGarbageCalls();
    const int unloads = resources.unloadUnusedAssetsCalls();
    auto* task = Make<kernel::TaskUnloadScene>("Unload");
    task->sceneName = "A";
    task->WaitDependencies();
    EXPECT_FALSE(task->IsCompleted());
    int frames = 0;
    while (!task->IsCompleted() && frames < 10) {
        app->Step(0.02f);
        ++frames;
    }
    EXPECT_TRUE(task->IsCompleted());
    EXPECT_FALSE(app->Scenes().IsLoaded("A"));
    EXPECT_EQ(resources.collectGarbageCalls(), collects + 1); // at the end of that same frame
    EXPECT_EQ(resources.unloadUnusedAssetsCalls(), unloads + 1);
}

TEST_F(KernelTasks, WaitCountsScaledTime)
{
    app->GetTime().SetTimeScale(0.5f);
    auto* task = Make<kernel::TaskWait>("Wait");
    task->secondsToWait = 0.5f;
    task->WaitDependencies();
    // At half speed nine frames give 9 x 0.1 x 0.5 = 0.45 s, short of 0.5 s; the tenth reaches it.
    // Counted in unscaled time the task would have ended around the fifth.
    app->RunFrames(9, 0.1f);
    EXPECT_FALSE(task->IsCompleted());
    app->Step(0.1f);
    EXPECT_TRUE(task->IsCompleted());
}

struct LocaleCase {
    bool development;
    kernel::KernelSettings::LANGUAGE_CODE forced;
    const char* device;
    platform::localization::LanguageCode expected;
};

class InitLocale : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(InitLocale, ChoosesTheForcedOrTheDeviceLanguage)
{
    const LocaleCase& c = GetParam();
    // ctest runs each case in its own process, side by side: each writes its own sheet.
    const std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) / ("kernelboot_locale_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "COMMON.json") << R"({"EN":{"K":"en"},"ES":{"K":"es"},"RU":{"K":"ru"}})";
    platform::localization::Localization texts(folder.string());
    platform::localization::Localization::SetShared(&texts);

    platform::engine::ApplicationOptions options;
    options.consoleLog = false;
    options.developmentBuild = c.development;
    platform::engine::Application app(options);
    // The system language is process-wide, so the old one is kept and put back at the end.
    const std::string previousLanguage = platform::engine::Culture::SystemLanguage();
    platform::engine::Culture::SetSystemLanguage(c.device);
    auto* task = GameObject::Create("InitLocale")->AddComponent<kernel::TaskInitLocale>();
    task->_kernelSettings = std::make_shared<kernel::KernelSettings>();
    task->_kernelSettings->forcedLanguage = c.forced;

    task->WaitDependencies();
    EXPECT_TRUE(task->IsCompleted());
    EXPECT_EQ(texts.CurrentLanguage(), c.expected);
    EXPECT_TRUE(task->dontRunAgain);

    // A second run of the graph completes without touching the language.
    std::string error;
    // EN differs from what three of the four cases chose, so a second choice would show there; in
    // the German case it would not.
    texts.SetLanguage(platform::localization::LanguageCode::EN, error);
    task->WaitDependencies();
    EXPECT_TRUE(task->IsCompleted());
    EXPECT_EQ(texts.CurrentLanguage(), platform::localization::LanguageCode::EN);

    platform::engine::Culture::SetSystemLanguage(previousLanguage);
    platform::localization::Localization::SetShared(nullptr);
    app.Quit();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

using LC = kernel::KernelSettings::LANGUAGE_CODE;
using PL = platform::localization::LanguageCode;
// In order: a development build obeys the forced RU; a build that is not one ignores it and takes
// the device's Spanish; Catalan maps to ES; German, which the sheet lacks, becomes EN.
INSTANTIATE_TEST_SUITE_P(Cases, InitLocale,
                         ::testing::Values(LocaleCase{true, LC::RU, "Spanish", PL::RU},
                                           LocaleCase{false, LC::RU, "Spanish", PL::ES},
                                           LocaleCase{false, LC::DISABLED, "Catalan", PL::ES},
                                           LocaleCase{true, LC::DISABLED, "German", PL::EN}));

TEST(InitLocaleFailure, ALanguageWithoutTextsLogsTheFailureAndCompletes)
{
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "kernelboot_locale_empty";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "COMMON.json") << R"({"EN":{"K":"en"}})";
    platform::localization::Localization texts(folder.string());
    platform::localization::Localization::SetShared(&texts);
    platform::engine::ApplicationOptions options;
    options.consoleLog = false;
    options.developmentBuild = true;
    platform::engine::Application app(options);
    auto* task = GameObject::Create("InitLocale")->AddComponent<kernel::TaskInitLocale>();
    task->_kernelSettings = std::make_shared<kernel::KernelSettings>();
    // Forced to a language the sheet lacks; the build must be a development one for this to count.
    task->_kernelSettings->forcedLanguage = LC::JA;

    LogCapture log;
    task->WaitDependencies();
    EXPECT_TRUE(task->IsCompleted());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Local localization loading failed"));

    // Overwrites the sheet with invalid JSON to reach the other error path. Both runs share one
    // log capture, which works because the two messages differ.
    std::ofstream(folder / "COMMON.json", std::ios::trunc) << "{ not json";
    platform::localization::Localization broken(folder.string());
    platform::localization::Localization::SetShared(&broken);
    // Cleared so that the second call does the work again instead of just completing.
    task->dontRunAgain = false;
    task->WaitDependencies();
    EXPECT_TRUE(task->IsCompleted());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Local localization loading exception: "));
    platform::localization::Localization::SetShared(nullptr);
    app.Quit();
}

TEST_F(KernelTasks, EnableInactivityCheckCountsIdleTimeFromWhenItRan)
{
    auto* manager = GameObject::Create("Restart")->AddComponent<kernel::RestartManager>();
    // Moves the clock to about 5 s first, so a last touch time left at zero could not pass for the
    // current time.
    app->RunFrames(50, 0.1f);
    auto* task = GameObject::Create("Enable")->AddComponent<kernel::TaskEnableInactivityCheck>();
    task->_restartManager = std::shared_ptr<kernel::RestartManager>(std::shared_ptr<void>(), manager);
    task->WaitDependencies();
    EXPECT_TRUE(task->IsCompleted());
    EXPECT_FALSE(manager->isInactivityCheckDisabled());
    EXPECT_FLOAT_EQ(manager->lastTouchTime(), app->GetTime().time());
}

} // namespace
} // namespace kerneltest

// The developer scene loaded beside the playing game: the timed copies, the test notifications, and
// the generator leaving the notification service with its scene.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "devtools/editor/TestTools.h"
#include "kernel/tasks/TaskManager.h"
#include "kernel/tasks/TaskWait.h"
#include "devtools/samples/TemplateUtilities.h"
#include "game/scn_Boot.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Clipboard.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Transform.h"
#include "platform/sdk/LocalNotificationPackage.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDriver.h"
#include "server/assets/AssetManager.h"
#include "server/notifications/LocalPushNotificationApi.h"

namespace {

using platform::engine::LogLevel;

// Loads the DevTools scene on top of a booted, playing game and checks what its objects do as
// frames pass. SetUp clears the log between the boot and the load, so error counts cover the scene
// and what follows it. Objects of the scene are reached through its roots, while the notification
// service is looked up across the application, because one test goes on using it after the scene
// is unloaded.
class DevToolsScenario : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = std::filesystem::temp_directory_path() /
              ("scn_devtools_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        // The "sent" latch is the process's, and an earlier game's quit has set it.
        server::notifications::LocalPushNotificationApi::notificationsSent() = false;
        game = std::make_unique<scntest::BootedGame>(dir);
        ASSERT_TRUE(game->StepUntilPlaying());
        log.Clear();
        // Additive keeps the playing game scene loaded beside this one.
        scene = game->app->Scenes().LoadScene("DevTools", platform::engine::LoadSceneMode::Additive);
        ASSERT_TRUE(scene.IsValid());
        // One frame for the new scene's objects to run before a test looks at them.
        game->app->Step(1.0f / 60.0f);
    }
    void TearDown() override
    {
        game.reset();
        std::filesystem::remove_all(dir);
    }
    template <class T>
    T* InScene(const std::string& root) const
    {
        // Looks at this scene's roots only, not at their children. The first root with the name
        // decides, so null means either no such root or a root without a T.
        for (auto* g : scene.GetRootGameObjects())
            if (g->name() == root) return g->GetComponent<T>();
        return nullptr;
    }
    server::notifications::LocalPushNotificationApi* Service() const
    {
        return platform::engine::FindObjectOfType<server::notifications::LocalPushNotificationApi>();
    }

    platform::engine::LogCapture log;
    std::filesystem::path dir;
    std::unique_ptr<scntest::BootedGame> game;
    platform::engine::Scene scene;
};

TEST_F(DevToolsScenario, TheSceneBuildsCleanlyAndMakesACopyUnderItsFolderAfterMoreThanFiveSeconds)
{
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << (log.Texts(LogLevel::Error).empty() ? "" : log.Texts(LogLevel::Error)[0]);
    auto* tester = InScene<devtools::AtlasBundleTester>("AtlasBundleTester");
    ASSERT_NE(tester, nullptr);
    // The cast fails for an unset provider as well as for one of another type.
    ASSERT_NE(std::dynamic_pointer_cast<server::assets::AssetManager>(tester->assetProvider), nullptr);
    ASSERT_NE(tester->parent.get(), nullptr);
    EXPECT_EQ(tester->parent->gameObject()->name(), "Copies");

    // At most 360 frames, which is 6 seconds. It stops in the frame that brings the first copy, so
    // exactly one is expected below.
    for (int i = 0; i < 6 * 60 && tester->gos.empty(); ++i) game->app->Step(1.0f / 60.0f);
    ASSERT_EQ(tester->gos.size(), 1u);
    platform::engine::GameObject* copy = tester->gos[0].get();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "redGoldIcon(Clone)");
    EXPECT_EQ(copy->transform()->parent(), tester->parent.get());
    EXPECT_GT(game->app->GetTime().time(), 5.0f);

    // The scene's task graph, started as a developer would, goes through to its last step.
    auto* graph = InScene<kernel::TaskManager>("DevToolTasks");
    ASSERT_NE(graph, nullptr);
    graph->StartTasks();
    // A bound of one second; a graph still running after it fails the bootCompleted check.
    for (int i = 0; i < 60 && graph->IsRunning(); ++i) game->app->Step(1.0f / 60.0f);
    EXPECT_TRUE(graph->bootCompleted());
    ASSERT_EQ(graph->tasks.size(), 2u);
    for (const auto& task : graph->tasks) {
        ASSERT_NE(task.get(), nullptr);
        EXPECT_TRUE(task->IsCompleted()) << task->ToString();
    }
    EXPECT_NE(dynamic_cast<kernel::TaskWait*>(graph->tasks[1].get()), nullptr);

    // The other pieces of the scene are set up as the scene gives them.
    auto* snapshot = InScene<devtools::samples::SnapshotCamera>("Snapshot");
    ASSERT_NE(snapshot, nullptr);
    EXPECT_TRUE(snapshot->isInitialized());
    ASSERT_NE(snapshot->targetTexture, nullptr);
    EXPECT_EQ(snapshot->targetTexture->width(), 540);
    EXPECT_EQ(snapshot->targetTexture->height(), 960);
    EXPECT_FALSE(snapshot->camera()->enabled());
    // Counted since the scene was loaded, so it also covers the copy and the task graph's run.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(DevToolsScenario, ATapOnTheCopyLabelPutsItsTextOnTheClipboard)
{
    platform::engine::GameObject& label = platform::ui::UiDriver(*game->app).Find("DevToolsCanvas/CopyLabel");
    label.GetComponent<platform::ui::Text>()->text = "station 7";
    // A known other value first, so the final check cannot pass on text left over on the
    // clipboard.
    platform::engine::Clipboard::SetText("before");
    platform::ui::UiDriver(*game->app).Tap("DevToolsCanvas/CopyLabel");
    game->app->Step(1.0f / 60.0f);
    EXPECT_EQ(platform::engine::Clipboard::GetText(), "station 7");
}

TEST_F(DevToolsScenario, AMinimiseSchedulesBothTestNotificationsAndTheUnloadedSceneLeavesNoGenerator)
{
    auto* service = Service();
    ASSERT_NE(service, nullptr);
    ASSERT_NE(service->package, nullptr);
    game->app->Minimise();
    std::vector<std::string> titles;
    // Titles are collected and searched because the game may schedule notifications of its own
    // beside these two.
    for (const auto& n : service->package->Scheduled()) titles.push_back(n.title);
    EXPECT_NE(std::find(titles.begin(), titles.end(), "TITLE_0"), titles.end());
    EXPECT_NE(std::find(titles.begin(), titles.end(), "TITLE_1"), titles.end());
    game->app->Restore();
    game->app->Step(1.0f / 60.0f);

    game->app->Scenes().UnloadSceneAsync("DevTools");
    // The unload is asynchronous, so a few frames pass before the scene is expected to be gone;
    // the check below must hold for the rest to mean anything.
    for (int i = 0; i < 3; ++i) game->app->Step(1.0f / 60.0f);
    ASSERT_FALSE(game->app->Scenes().GetSceneByName("DevTools").IsValid());
    // With the generator gone a pause schedules no test notification, and nothing reads a freed generator.
    game->app->Minimise();
    // The service is used after the unload, so it must live outside the DevTools scene. The check
    // also relies on the entries of the first minimise no longer being listed by now.
    for (const auto& n : service->package->Scheduled()) {
        EXPECT_NE(n.title, "TITLE_0");
        EXPECT_NE(n.title, "TITLE_1");
    }
}

} // namespace

/*
 * Boots the real content headless against the built-in server and checks start, restart, quit and
 * scene changes mostly by what they write to the log. The fixture loads the boot scene, takes the
 * long-lived services from its container and steps frames until the login and both loading graphs
 * are done, so a test body begins inside the running game. Tests then cause an event, step on, and
 * search the log from a position noted beforehand. Game time comes from the stepped frames, but
 * server replies need real time, so loops that wait for a login also sleep.
 */
#include "game/FireTypes.h"
#include "kernel/InjectionSystem.h"
#include "kernel/Kernel.h"
#include "kernel/LoadingEndEvent.h"
#include "kernel/RestartManager.h"
#include "kernel/messaging/IMessageBus.h"
#include "platform/di/Container.h"
#include "platform/di/Contexts.h"
#include "platform/di/SceneContext.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "server/SyncErrorEvent.h"
#include "server/calls/BuiltinServer.h"
#include "server/UserModel.h"
#include "server/login/ServerTimeController.h"
#include "server/login/UserController.h"
#include "server/login/UserView.h"
#include "ui/framework/LoadingScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace bootscenario {
namespace {

using platform::engine::GameObject;
using platform::engine::LogCapture;
using platform::engine::LogLevel;

// The real content, headless: "Boot" as the first scene, stepped at 60 frames per second.
class BootScenario : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Created before the application so that it catches the first kernel lines, and released
        // last in TearDown.
        log = std::make_unique<LogCapture>();
        platform::engine::ApplicationOptions options;
        options.contentRoot = FIRE_CONTENT_DIR;
        options.consoleLog = false;
        options.seed = 7;
        // The boot logs in, so it runs against the built-in server on a data folder of its own.
        dataFolder = std::filesystem::temp_directory_path() /
                     ("boot_scenario_" + std::to_string(::getpid()) + "_" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so an earlier run that ended abruptly may have left a folder of
        // this name. Its save data must not enter this boot.
        std::filesystem::remove_all(dataFolder);
        options.dataFolder = dataFolder.string();
        app = std::make_unique<platform::engine::Application>(options);
        fire::RegisterAllTypes(app->Types());
        // Needs the application's data path and build flag, so it follows the application, yet it
        // must be up before the boot scene loads and begins its login.
        server = std::make_unique<server::BuiltinServer>(server::StartBuiltinServerIfConfigured(
            FIRE_CONTENT_DIR, app->Facts().persistentDataPath, app->Facts().developmentBuild));
        platform::di::Contexts::Current().EnsureProjectContext();
        ASSERT_TRUE(app->Scenes().LoadScene("Boot").IsValid());
        bootContainer = platform::di::Contexts::Current().SceneContainer(app->Scenes().GetSceneByName("Boot"));
        // The later lines dereference this container, so the set-up stops here on failure and
        // prints the captured log, which holds the likely cause.
        ASSERT_TRUE(bootContainer) << ::testing::PrintToString(log->Texts());
        kernel = bootContainer->Resolve<kernel::Kernel>();
        restart = bootContainer->Resolve<kernel::RestartManager>();
        bus = bootContainer->Resolve<kernel::IMessageBusGlobalSubscriber>();
        local = bootContainer->Resolve<kernel::IMessageBus>();
        user = bootContainer->Resolve<server::UserModel>();
        // Subscribed before the first frame is stepped, so the end of the boot graph is counted
        // too. The handler captures the fixture, which outlives the application.
        local->Subscribe<kernel::LoadingEndEvent>(kernel::MessageHandler::Lambda<kernel::LoadingEndEvent>(
            [this](kernel::LoadingEndEvent&) { ++loadingEnds; }));
        // Until the boot graph and the game's enter graph have both ended; the game waits for the login,
        // which takes real time over loopback.
        for (int i = 0;
             i < 3000 && (loadingEnds < 2 || Find("#Tasks# EnableInactivityCheck completed.") == std::string::npos);
             ++i)
            Settle(1.0f / 60.0f);
    }
    void TearDown() override
    {
        // Quit runs while the server and the log still exist, since quitting saves data and writes
        // log lines. One test has already called Quit by the time it gets here, so a second call
        // has to be harmless.
        app->Quit();
        app.reset();
        server.reset();
        log.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dataFolder, ignored);
    }

    // Frames of 1/60 s; each also waits a little real time, since the login's replies come over
    // loopback HTTP.
    void Settle(float seconds = 2.0f)
    {
        // The cast truncates: the default of 2 seconds gives 120 frames, 1/60 gives a single
        // frame, and anything shorter gives none. With 2 ms of sleep per frame, the 3000 rounds in
        // SetUp allow at least 6 seconds of real time.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            app->Step(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    std::string Active() { return app->Scenes().GetActiveScene().name(); }
    std::shared_ptr<platform::di::Container> GameContainer()
    {
        // Looked up afresh on each call, since a restart replaces the game scene's container and a
        // kept pointer would show the old one.
        return platform::di::Contexts::Current().SceneContainer(app->Scenes().GetSceneByName("Ravi - Vezo"));
    }
    // Index of the first line holding `part` at or after `from`; npos when none.
    size_t Find(const std::string& part, size_t from = 0)
    {
        // Searches a copy of the lines. Callers pass a log->Count() taken before their action as
        // `from`, which limits the search to lines written afterwards; a start at or past the end
        // yields npos.
        const auto lines = log->Texts();
        for (size_t i = from; i < lines.size(); ++i)
            if (lines[i].find(part) != std::string::npos) return i;
        return std::string::npos;
    }
    size_t Count(const std::string& part)
    {
        const auto lines = log->Texts();
        return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(part) != std::string::npos;
        }));
    }
    void ExpectInOrder(const std::vector<std::string>& parts, size_t from = 0)
    {
        size_t at = from;
        for (const std::string& part : parts) {
            const size_t found = Find(part, at);
            ASSERT_NE(found, std::string::npos) << "missing after line " << at << ": " << part;
            at = found + 1;
        }
    }
    // The first boot has already logged several of these same lines, so `from` must be the log
    // length noted before the restart was caused. With 0, lines of the first boot could be matched
    // instead.
    void ExpectRestarted(size_t from)
    {
        ExpectInOrder({"#Tasks# StopWebCallEngine started", "#Tasks# StopKernel started",
                       "#Tasks# EnterInitialScene started", "#Tasks# UnloadGameScene started",
                       "#Tasks# StartKernel started", "#Kernel# Kernel initialized. Start tasks can now be started.",
                       "#Kernel# Starting kernel initial tasks.", "#Tasks# EnterGameScene started at",
                       "#Tasks# SetGameContext started at"},
                      from);
    }

    std::unique_ptr<LogCapture> log;
    std::filesystem::path dataFolder;
    std::unique_ptr<platform::engine::Application> app;
    std::unique_ptr<server::BuiltinServer> server;
    std::shared_ptr<platform::di::Container> bootContainer;
    std::shared_ptr<kernel::Kernel> kernel;
    std::shared_ptr<kernel::RestartManager> restart;
    std::shared_ptr<kernel::IMessageBusGlobalSubscriber> bus;
    std::shared_ptr<kernel::IMessageBus> local;
    std::shared_ptr<server::UserModel> user;
    // Counts loading ends since the set-up began, across restarts, so later tests compare
    // differences and not totals.
    int loadingEnds = 0;
};

TEST_F(BootScenario, BootsIntoTheGameScene)
{
    ExpectInOrder({"#Kernel# Kernel initialized. Start tasks can now be started.",
                   "#Kernel# Starting kernel initial tasks.", "#Tasks# InitLocale started at",
                   "#Tasks# SetBootContext started at", "#Tasks# EnterGameScene started at",
                   "#Tasks# SetGameContext started at", "#Tasks# WaitForCity completed.",
                   "#Tasks# EnableInactivityCheck completed."});
    ASSERT_TRUE(kernel->currentScene());
    EXPECT_EQ(kernel->currentScene()->sceneName, "Ravi - Vezo");
    EXPECT_EQ(Active(), "Ravi - Vezo");
    EXPECT_FALSE(kernel->changingMainScene());
    ASSERT_TRUE(GameContainer());
    EXPECT_EQ(kernel::InjectionSystem::CurrentContainer(), GameContainer());
    // The parent link is what lets objects of the game scene resolve services that live in the
    // boot container.
    EXPECT_EQ(GameContainer()->parent(), bootContainer);
    EXPECT_EQ(loadingEnds, 2); // the boot graph and the game's enter graph
    // The expected lines above would not reveal an error logged beside them, so these two failure
    // messages are ruled out by count.
    EXPECT_EQ(Count("Unable to enter current scene from kernel: "), 0u);
    EXPECT_EQ(Count("The initial scene isn't defined"), 0u);
    EXPECT_FALSE(restart->isInactivityCheckDisabled());
}

// The login shows the user on the view that sits on the controller's own object; the boot neither
// asks for a view template nor looks up a character the game data does not have.
TEST_F(BootScenario, TheLoginShowsTheUserOnTheControllersOwnView)
{
    // TryResolve is used so that a missing binding shows up as a failed assertion on a null
    // pointer.
    auto controller = bootContainer->TryResolve<server::UserController>();
    ASSERT_NE(controller, nullptr);
    auto* own = controller->gameObject()->GetComponent<server::UserView>();
    ASSERT_NE(own, nullptr);
    // The component lookup, the controller's field and the container must all lead to the same
    // object; a second view created from a template would break one of these.
    EXPECT_EQ(controller->View.get(), own);
    EXPECT_EQ(bootContainer->TryResolve<server::UserView>().get(), own);
    EXPECT_EQ(controller->Model().get(), user.get());
    // The id is present because SetUp waited for a stage that comes after the login.
    EXPECT_FALSE(user->id_user.empty());
    EXPECT_EQ(controller->GetIdUser(), user->id_user);
    EXPECT_EQ(Count("has no view template"), 0u);
    EXPECT_EQ(Count("Missing static of type Character"), 0u);
}

TEST_F(BootScenario, ASyncErrorRestartsIntoAFreshGameScene)
{
    // Holding this pointer keeps the old container's memory occupied, so the new one cannot be
    // given the same address and the inequality below is meaningful.
    const auto firstGame = GameContainer();
    const size_t from = log->Count();
    const auto language = kernel->currentScene(); // the record stays the same
    const int endsBefore = loadingEnds;
    // The event is handled inside Notify: the error line and the running restart are expected
    // before another frame is stepped.
    bus->Notify(server::SyncErrorEvent(0));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Sync Error event received"));
    EXPECT_TRUE(restart->IsRunning());
    // At most 600 frames, or 10 seconds of game time, without sleeping. This part waits only for
    // the restart itself; the login is waited for below.
    for (int i = 0; i < 600 && restart->IsRunning(); ++i) {
        app->Step(1.0f / 60.0f);
    }
    EXPECT_FALSE(restart->IsRunning());
    EXPECT_NE(Find("#Tasks# StartKernel completed.", from), std::string::npos);
    // The new boot logs in again over loopback, which takes real time: wait for its graphs, not a fixed time.
    for (int i = 0; i < 3000 && loadingEnds - endsBefore < 4; ++i) Settle(1.0f / 60.0f);
    Settle();
    ExpectRestarted(from);
    EXPECT_NE(Find("#Tasks# EnterInitialScene started", from), std::string::npos);
    // Counted over the whole log: one from the first boot and one from the restart. A third would
    // mean that the error had restarted the game twice.
    EXPECT_EQ(Count("#Tasks# InitLocale started at"), 2u);
    EXPECT_EQ(Active(), "Ravi - Vezo");
    ASSERT_TRUE(GameContainer());
    EXPECT_NE(GameContainer(), firstGame);
    EXPECT_EQ(kernel->currentScene(), language);
    // The restart graph, the game's exit graph, the boot graph and the game's enter graph.
    EXPECT_EQ(loadingEnds - endsBefore, 4);
    // The old game scene's objects let go of their services before its container went.
    EXPECT_EQ(Find("disposed", from), std::string::npos) << ::testing::PrintToString(log->Texts());
}

TEST_F(BootScenario, QuitDestroysTheObjectsBeforeTheirServices)
{
    const size_t from = log->Count();
    // Saving and tearing down happen within the call, so the log can be searched at once without
    // stepping frames.
    app->Quit();
    EXPECT_NE(Find("#Save# Saved save data to local file", from), std::string::npos);
    // Here npos is the success case: no line about something disposed may appear once quitting has
    // begun.
    EXPECT_EQ(Find("disposed", from), std::string::npos) << ::testing::PrintToString(log->Texts());
}

TEST_F(BootScenario, AChangeBehindTheLoadingScreen)
{
    auto* screen = GameObject::Find("LoadingScreen")->GetComponent<ui::LoadingScreen>();
    const auto before = GameContainer();
    kernel->EnterScene(1, screen);
    // A single plain step catches the screen while it is up; the two seconds of Settle would
    // already see it hidden again.
    app->Step(1.0f / 60.0f);
    EXPECT_TRUE(screen->IsVisible());
    Settle();
    EXPECT_FALSE(screen->IsVisible());
    EXPECT_FALSE(kernel->changingMainScene());
    EXPECT_EQ(GameContainer(), before); // found loaded
    // One from the boot and one from this change: the enter graph runs again even though the scene
    // and its container are reused.
    EXPECT_EQ(Count("#Tasks# SetGameContext started at"), 2u);
}

TEST_F(BootScenario, IdleTimeRestartsUnlessATutorialRuns)
{
    // The idle timer started when the game's enter graph ended, a little before the set-up returned.
    app->RunFor(55.0f, 0.5f);
    // Queued input is taken up by a following Step, so press and release are given a frame each.
    app->GetInput().QueueMouseButton(0, true);
    app->Step(0.5f);
    app->GetInput().QueueMouseButton(0, false);
    app->Step(0.5f);
    const size_t from = log->Count();
    // With the first 55 seconds and the click, this passes 110 seconds in all. No restart by now
    // shows that the click reset the timer, and the 2 seconds that follow carry it past a full
    // minute since the click.
    app->RunFor(59.0f, 0.5f);
    EXPECT_EQ(Find("#Tasks# RestartAfterInactivity started", from), std::string::npos);
    app->RunFor(2.0f, 0.5f);
    EXPECT_NE(Find("#Tasks# RestartAfterInactivity started", from), std::string::npos);
    Settle();
    ExpectRestarted(from);

    // The model resolved in SetUp is still the one the idle check reads after the restart. The 120
    // seconds that follow are twice the idle limit.
    user->isTutorialRunning = true;
    const size_t later = log->Count();
    app->RunFor(120.0f, 0.5f);
    EXPECT_EQ(Find("#Tasks# RestartAfterInactivity started", later), std::string::npos);
}

TEST_F(BootScenario, ALongMinimisationRestarts)
{
    // With a fixed clock the time spent minimised is exactly what AdvanceFixedClock adds, whatever
    // the real duration of the test.
    app->GetTime().SetFixedClock(std::chrono::system_clock::time_point(std::chrono::seconds(1700000000)));
    size_t from = log->Count();
    app->Minimise();
    app->GetTime().AdvanceFixedClock(std::chrono::seconds(59));
    app->Restore();
    Settle();
    EXPECT_EQ(Find("#Tasks# StopKernel started", from), std::string::npos);

    from = log->Count();
    app->Minimise();
    // The limit is inclusive: 59 seconds away left the kernel running above, and 60 restarts it.
    // The log position was taken anew so that only this second absence is judged.
    app->GetTime().AdvanceFixedClock(std::chrono::seconds(60));
    app->Restore();
    Settle();
    ExpectRestarted(from);
}

} // namespace
} // namespace bootscenario

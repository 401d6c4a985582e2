/*
 * Checks when RestartManager starts its two task graphs. The restart graph runs on a sync error
 * from the global bus or after a long enough absence while minimised; the inactivity graph runs
 * after a long enough time without touch. Absence is measured on a fake device clock and idle time
 * on the application's time, so each test moves one without the other. The tasks record their
 * starts in a journal, which the tests count.
 */
#include "tasks_Support.h"

#include "kernel/KernelSettings.h"
#include "kernel/RestartManager.h"
#include "kernel/messaging/MessageBus.h"
#include "kernel/messaging/MessageBusController.h"
#include "platform/di/Container.h"
#include "platform/engine/Input.h"
#include "server/SyncErrorEvent.h"
#include "server/UserModel.h"
#include "server/login/FakeDeviceClock.h"
#include "server/login/ServerTimeController.h"

#include <chrono>

namespace taskstest {
namespace {

using platform::engine::LogCapture;
using platform::engine::LogLevel;
using namespace std::chrono_literals;

// A restart manager with limits of 60 s, both graphs holding one task that never completes.
class Restart : public GraphFixture {
protected:
    // Builds the services first, then both graphs, then the manager that refers to them by handle.
    void SetUp() override
    {
        GraphFixture::SetUp();
        local = std::make_shared<kernel::MessageBus>();
        controller = std::make_shared<kernel::MessageBusController>(local);
        kernelSettings = std::make_shared<kernel::KernelSettings>();
        // The start value is arbitrary; the tests only advance the clock by differences.
        clock = std::make_shared<server::FakeDeviceClock>(std::chrono::system_clock::time_point(1000000s));
        serverTime = std::make_shared<server::ServerTimeController>(nullptr, clock);
        user = std::make_shared<server::UserModel>();

        // The graph from the base fixture serves as the restart graph, emptied so that its one
        // task is the held one.
        restartGraph = manager;
        restartGraph->tasks.clear();
        AddHeld("RestartStep", restartGraph);
        auto* inactivityObject = platform::engine::GameObject::Create("Inactivity");
        inactivityGraph = inactivityObject->AddComponent<kernel::TaskManager>();
        inactivityGraph->settings = settings;
        AddHeld("InactivityStep", inactivityGraph);

        restart = platform::engine::GameObject::Create("RestartManager")->AddComponent<kernel::RestartManager>();
        restart->restartTasks = platform::engine::Handle<kernel::TaskManager>::From(restartGraph);
        restart->inactivityTasks = platform::engine::Handle<kernel::TaskManager>::From(inactivityGraph);
        // Injected before the first step, so the manager has its dependencies from its first frame
        // on.
        Inject(true);
        app->Step(0.02f);
    }

    // Builds a new container each time, so a test can inject again without the server time and see
    // how the manager behaves when that binding is absent.
    void Inject(bool withClock)
    {
        container = platform::di::Container::Create();
        container->Bind<kernel::IMessageBusGlobalSubscriber>().FromInstance(controller);
        container->Bind<kernel::KernelSettings>().FromInstance(kernelSettings);
        if (withClock) container->Bind<server::ServerTimeController>().FromInstance(serverTime);
        container->Bind<server::UserModel>().FromInstance(user);
        container->Inject(*restart);
    }

    // A held task starts but does not finish, so its graph stays running and IsRunning can be
    // checked after the start.
    void AddHeld(const std::string& name, kernel::TaskManager* graph)
    {
        auto* task = platform::engine::GameObject::Create(name)->AddComponent<RecordingTask>();
        task->settings = settings;
        task->isBoot = true;
        task->hold = true;
        graph->tasks.push_back(platform::engine::Handle<kernel::Task>::From(task));
    }

    // Matches whole journal entries, so "RestartStep" counts only "start RestartStep".
    int Starts(const std::string& name) { return static_cast<int>(std::count(Journal().begin(), Journal().end(), "start " + name)); }
    void Idle(float seconds) { app->RunFor(seconds, 0.5f); }

    std::shared_ptr<kernel::MessageBus> local;
    std::shared_ptr<kernel::MessageBusController> controller;
    std::shared_ptr<kernel::KernelSettings> kernelSettings;
    std::shared_ptr<server::FakeDeviceClock> clock;
    std::shared_ptr<server::ServerTimeController> serverTime;
    std::shared_ptr<server::UserModel> user;
    std::shared_ptr<platform::di::Container> container;
    kernel::TaskManager* restartGraph = nullptr;
    kernel::TaskManager* inactivityGraph = nullptr;
    kernel::RestartManager* restart = nullptr;
};

TEST_F(Restart, SyncErrorOnTheGlobalBusRestartsAndRestartsAgain)
{
    // Both switches are set to the opposite of what the sync error should leave behind, so the
    // checks below see them change.
    restart->isMinimizedCheckDisabled = true;
    restart->SetInactivityCheckDisabled(false);
    LogCapture log;
    controller->Notify(server::SyncErrorEvent(0));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Sync Error event received"));
    EXPECT_FALSE(restart->isMinimizedCheckDisabled);
    EXPECT_TRUE(restart->isInactivityCheckDisabled());
    EXPECT_EQ(Starts("RestartStep"), 1);
    EXPECT_TRUE(restart->IsRunning());
    // The first run is still held open, and a second event starts the graph anew all the same.
    controller->Notify(server::SyncErrorEvent(0));
    EXPECT_EQ(Starts("RestartStep"), 2);
}

TEST_F(Restart, ThePlainBusAndADestroyedManagerDoNothing)
{
    // The manager subscribes through the controller, so an event sent on the local bus does not
    // reach it.
    local->Notify(server::SyncErrorEvent(0));
    EXPECT_EQ(Starts("RestartStep"), 0);
    platform::engine::Destroy(restart->gameObject());
    // The step completes the destruction; afterwards the global bus holds no subscription for the
    // event.
    app->Step(0.02f);
    controller->Notify(server::SyncErrorEvent(0));
    EXPECT_EQ(Starts("RestartStep"), 0);
    EXPECT_FALSE(std::dynamic_pointer_cast<kernel::MessageBus>(controller->GlobalBus())->Contains<server::SyncErrorEvent>());
}

// Time spent away on the device clock, and the number of restarts expected on return.
struct MinimiseCase {
    std::chrono::seconds away;
    int restarts;
};

class RestartMinimise : public Restart, public ::testing::WithParamInterface<MinimiseCase> {};

TEST_P(RestartMinimise, RestartsFromTheLimitOnAndOtherwiseRestartsTheIdleTime)
{
    // Moves the application's time on from the start, so that a reset of the idle time can be told
    // from its first value.
    Idle(5.0f);
    app->Minimise();
    // Only the device clock moves while minimised; no application step runs.
    clock->Advance(GetParam().away);
    app->Restore();
    EXPECT_EQ(Starts("RestartStep"), GetParam().restarts);
    if (GetParam().restarts == 0) {
        EXPECT_FLOAT_EQ(restart->lastTouchTime(), app->GetTime().time());
    }
}

// The limit is inclusive: exactly 60 s away restarts, 59 s does not.
INSTANTIATE_TEST_SUITE_P(Away, RestartMinimise, ::testing::Values(MinimiseCase{60s, 1}, MinimiseCase{59s, 0}));

TEST_F(Restart, NoRestartWithoutAPauseWhenDisabledOrWithoutAClock)
{
    // A return without a preceding pause has no absence to measure, so nothing restarts.
    app->Restore();
    app->SetPaused(false);
    EXPECT_EQ(Starts("RestartStep"), 0);

    restart->isMinimizedCheckDisabled = true;
    app->Minimise();
    clock->Advance(120s);
    app->Restore();
    EXPECT_EQ(Starts("RestartStep"), 0);

    // The check is on again, so only the absent clock can hold back the restart after 120 s.
    restart->isMinimizedCheckDisabled = false;
    Inject(false);
    app->Minimise();
    clock->Advance(120s);
    app->Restore();
    EXPECT_EQ(Starts("RestartStep"), 0);
}

TEST_F(Restart, IdleTimeRunsTheInactivityGraphOnceAndSwitchesTheCheckOff)
{
    restart->SetInactivityCheckDisabled(false);
    // 59 s stays under the limit of 60 s; the next 1.5 s bring the total to 60.5 s and start the
    // graph.
    Idle(59.0f);
    EXPECT_EQ(Starts("InactivityStep"), 0);
    Idle(1.5f);
    EXPECT_EQ(Starts("InactivityStep"), 1);
    EXPECT_TRUE(restart->isInactivityCheckDisabled());
    EXPECT_TRUE(restart->IsRunning());
    // Twice the limit again, but the check switched itself off when it fired.
    Idle(120.0f);
    EXPECT_EQ(Starts("InactivityStep"), 1);
}

TEST_F(Restart, AHeldPointerIsNotJudgedAndItsReleaseResetsTheIdleTime)
{
    restart->SetInactivityCheckDisabled(false);
    // The button goes down once and stays down; holding it for 120 s counts as use, not as idle
    // time.
    app->GetInput().QueueMouseButton(0, true);
    Idle(120.0f);
    EXPECT_EQ(Starts("InactivityStep"), 0);
    app->GetInput().QueueMouseButton(0, false);
    app->Step(0.5f);
    // The release sets the idle time to start from this frame; measured from the press it would
    // already be past the limit.
    EXPECT_FLOAT_EQ(restart->lastTouchTime(), app->GetTime().time());
    EXPECT_EQ(Starts("InactivityStep"), 0);
}

TEST_F(Restart, ATutorialDefersTheJudgementToTheFrameAfterItEnds)
{
    restart->SetInactivityCheckDisabled(false);
    user->isTutorialRunning = true;
    // The tutorial holds back the judgement but does not reset the idle time: 90 s have gathered,
    // so the first frame after it is already past 60 s.
    Idle(90.0f);
    EXPECT_EQ(Starts("InactivityStep"), 0);
    user->isTutorialRunning = false;
    app->Step(0.02f);
    EXPECT_EQ(Starts("InactivityStep"), 1);
}

TEST_F(Restart, TimeScaleZeroNeverFires)
{
    restart->SetInactivityCheckDisabled(false);
    // Idle time follows scaled time, so with a scale of 0 it does not grow, however long the
    // application runs.
    app->GetTime().SetTimeScale(0.0f);
    Idle(200.0f);
    EXPECT_EQ(Starts("InactivityStep"), 0);
    EXPECT_FALSE(restart->IsRunning());
}

} // namespace
} // namespace taskstest

/*
 * Checks the order in which a task graph starts, waits, completes and stops, with time moved by
 * hand. A typical test builds tasks and dependencies, calls StartTasks, which starts what is ready
 * at once, and then steps the application so that waiting tasks and the manager look again.
 * Results are read from the journal, the captured log texts, the bus events and the manager's two
 * flags.
 */
#include "tasks_Support.h"

#include "kernel/LoadingEndEvent.h"
#include "kernel/LoadingStartEvent.h"
#include "kernel/messaging/MessageBus.h"
#include "kernel/tasks/TaskCacheable.h"
#include "kernel/tasks/TaskWait.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/SceneManager.h"

#include <algorithm>

namespace taskstest {
namespace {

using platform::engine::Handle;
using platform::engine::LogCapture;
using kernel::Task;

using TaskGraph = GraphFixture;

TEST_F(TaskGraph, TasksWithoutDependenciesAllStartInsideStartTasksInOrder)
{
    AddTask("A");
    AddTask("B");
    AddTask("C");
    // All three tasks complete inside this call, yet the boot flag stays down: the manager notices
    // completion only on a later step.
    manager->StartTasks();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"start A", "start B", "start C"}));
    EXPECT_TRUE(manager->IsRunning());
    EXPECT_FALSE(manager->bootCompleted());
}

TEST_F(TaskGraph, LogsEveryStepAndSendsTheLoadingEvents)
{
    settings->_enableTaskLogs = true;
    auto bus = std::make_shared<kernel::MessageBus>();
    manager->bus = bus;
    std::vector<kernel::LoadingStartEvent> starts;
    std::vector<kernel::LoadingEndEvent> ends;
    bus->Subscribe<kernel::LoadingStartEvent>(
        kernel::MessageHandler::Lambda<kernel::LoadingStartEvent>([&](auto& e) { starts.push_back(e); }));
    bus->Subscribe<kernel::LoadingEndEvent>(
        kernel::MessageHandler::Lambda<kernel::LoadingEndEvent>([&](auto& e) { ends.push_back(e); }));

    auto* a = AddTask<kernel::TaskWait>("A");
    // 0.5 and the two steps of 0.25 are exact in binary, so the logged times and the float
    // comparisons below need no tolerance.
    a->secondsToWait = 0.5f;
    auto* b = AddTask<Task>("B");
    // The empty handle comes first to show that it neither blocks B nor gets a log line; only A is
    // named as unfinished.
    b->dependencies = {Handle<Task>(), Handle<Task>::From(a)};

    LogCapture log;
    manager->StartTasks();
    const std::string notFinished = "#Tasks# Task A has not yet finished, and is a dependency for task B";
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                               "#Tasks# Task A is now waiting for its dependencies to complete.",
                               "#Tasks# Dependencies for task A have completed and now can start.",
                               "#Tasks# A started at 0",
                               "#Tasks# Task B is now waiting for its dependencies to complete.",
                               notFinished,
                               "#Tasks# Task B can't start because some dependencies have not completed.",
                           }));
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].startTime, 0.0f);

    // A poll that finds the same dependency still running logs nothing.
    log.Clear();
    app->Step(0.25f);
    EXPECT_TRUE(log.Texts().empty()) << log.Texts().front();

    log.Clear();
    app->Step(0.25f);
    // One step carries the whole chain: A reaches 0.5 seconds, B sees that and starts and
    // completes at 0.5 with duration 0, and the manager ends the boot and sends the end event.
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                               "#Tasks# A completed. Start: 0 Duration:0.5 IsBoot: True Total duration: 0.5",
                               "#Tasks# Dependencies for task B have completed and now can start.",
                               "#Tasks# B started at 0.5",
                               "#Tasks# B completed. Start: 0.5 Duration:0 IsBoot: True Total duration: 0.5",
                           }));
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].endTime, 0.5f);
    EXPECT_EQ(ends[0].delta, 0.5f);
    EXPECT_EQ(ends[0].scene, app->Scenes().GetActiveScene().name());
    EXPECT_TRUE(manager->bootCompleted());
    EXPECT_FALSE(manager->IsRunning());
}

TEST_F(TaskGraph, AWaitingTaskLogsItsWaitOnceAndAgainOnlyWhenItWaitsOnAnotherDependency)
{
    settings->_enableTaskLogs = true;
    auto* a = AddTask<kernel::TaskWait>("A");
    a->secondsToWait = 0.2f;
    auto* c = AddTask<kernel::TaskWait>("C");
    c->secondsToWait = 0.6f;
    auto* b = AddTask<Task>("B");
    // A ends after 0.2 seconds and C after 0.6, so B first waits on A and then on C. The 50 frames
    // cover 1 second, enough for both.
    b->dependencies = {Handle<Task>::From(a), Handle<Task>::From(c)};

    LogCapture log;
    manager->StartTasks();
    app->RunFrames(50, 0.02f);
    ASSERT_TRUE(b->IsCompleted());
    std::vector<std::string> waits;
    for (const auto& line : log.Texts())
        if (line.find("has not yet finished") != std::string::npos || line.find("can't start") != std::string::npos)
            waits.push_back(line);
    // However often B looks during its wait, three lines remain: each unfinished dependency is
    // named once, and the "can't start" line comes once for the whole wait.
    EXPECT_EQ(waits, (std::vector<std::string>{
                         "#Tasks# Task A has not yet finished, and is a dependency for task B",
                         "#Tasks# Task B can't start because some dependencies have not completed.",
                         "#Tasks# Task C has not yet finished, and is a dependency for task B",
                     }));
}

TEST_F(TaskGraph, WithoutBootTasksCompletesAfterOneIntervalWithProgressZero)
{
    // The held task never completes, but it is not a boot task, so the boot does not wait for it.
    AddTask("Plain", false)->hold = true;
    manager->StartTasks();
    app->Step(0.01f);
    EXPECT_FALSE(manager->bootCompleted());
    app->Step(0.01f);
    EXPECT_TRUE(manager->bootCompleted());
    // With no boot task there is no share to measure, and this reads 0 even though the boot has
    // completed.
    EXPECT_EQ(manager->GetBootProgress(), 0.0f);
}

// max and progress run in parallel, one entry per task; progress must be at least as long as max
// because the test indexes both by max.size().
struct ProgressCase {
    std::vector<float> max;
    std::vector<float> progress;
    float expected;
};

class TaskGraphProgress : public GraphFixture, public ::testing::WithParamInterface<ProgressCase> {};

// Sums are divided, not single shares averaged: progress 1 and 0 over maxima 2 and 1 gives 1/3,
// where the average of 1/2 and 0 would be 1/4. Maxima 1 and 1 with progress 3 and 1 reach the cap
// of 1. The reading does not need StartTasks.
TEST_P(TaskGraphProgress, IsTheBootTasksShareClampedToOne)
{
    const ProgressCase& c = GetParam();
    for (size_t i = 0; i < c.max.size(); ++i) {
        auto* task = AddTask("T" + std::to_string(i));
        task->SetMaxProgress(c.max[i]);
        task->SetProgress(c.progress[i]);
    }
    EXPECT_FLOAT_EQ(manager->GetBootProgress(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TaskGraphProgress,
                         ::testing::Values(ProgressCase{{2, 1}, {1, 0}, 1.0f / 3.0f},
                                           ProgressCase{{0, 0}, {1, 0}, 1.0f},   // nothing to divide by
                                           ProgressCase{{1, 1}, {3, 1}, 1.0f},   // over-reported progress
                                           ProgressCase{{1}, {0}, 0.0f}));

class CachedTask : public kernel::TaskCacheable {
public:
    // The count shows whether a second run came here again. Complete has to be called here, or the
    // task would stay open.
    void DoStartCache() override
    {
        ++cacheStarts;
        Complete();
    }
    int cacheStarts = 0;
};

TEST_F(TaskGraph, SecondRunCompletesOnceOnlyTasksAtOnce)
{
    auto* x = AddTask("X");
    auto* y = AddTask("Y");
    y->dependencies = {Handle<Task>::From(x)};
    auto* cached = AddTask<CachedTask>("Cached");
    x->dontRunAgain = true; // as a once-per-process task sets it in its own start
    manager->StartTasks();
    EXPECT_EQ(x->starts, 0);
    app->RunFrames(3, 0.02f);
    Journal().clear();

    manager->StartTasks();
    EXPECT_TRUE(x->IsCompleted());
    EXPECT_EQ(x->starts, 0);
    // Y depends on X and still starts inside StartTasks, which shows that X was completed before Y
    // checked its dependencies.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"start Y"}));
    EXPECT_TRUE(cached->IsCompleted());
    EXPECT_EQ(cached->cacheStarts, 1);
}

TEST_F(TaskGraph, StopDuringBootClearsBothFlagsAndAFreshStartWorks)
{
    auto* held = AddTask("Held");
    held->hold = true;
    manager->StartTasks();
    app->Step(0.02f);
    manager->StopTasks();
    EXPECT_FALSE(manager->bootCompleted());
    EXPECT_FALSE(manager->IsRunning());
    EXPECT_EQ(held->stops, 2); // the reset before waiting, then the stop

    held->hold = false;
    manager->StartTasks();
    app->Step(0.02f);
    EXPECT_TRUE(manager->bootCompleted());
}

TEST_F(TaskGraph, StopAfterBootKeepsBootCompleted)
{
    AddTask("A");
    manager->StartTasks();
    app->Step(0.02f);
    ASSERT_TRUE(manager->bootCompleted());
    // Unlike a stop during boot, this one clears only the running flag; the finished boot stays on
    // record.
    manager->StopTasks();
    EXPECT_TRUE(manager->bootCompleted());
    EXPECT_FALSE(manager->IsRunning());
}

TEST_F(TaskGraph, ContainerCollectsActiveTasksInHierarchyOrderAndTimeScaleZeroNeverEndsAWait)
{
    auto* root = platform::engine::GameObject::Create("Tasks");
    manager->taskContainer = Handle<platform::engine::GameObject>::From(root);
    // Tasks given a parent are not put in the manager's list, so the three entries checked below
    // can only come from StartTasks reading the container.
    AddTask("First", true, root->transform());
    auto* inactive = AddTask("Off", true, root->transform());
    inactive->gameObject()->SetActive(false);
    auto* waiting = AddTask<kernel::TaskWait>("Wait", true, root->transform());
    waiting->secondsToWait = 0.1f;
    AddTask("Last", true, root->transform());

    app->GetTime().SetTimeScale(0.0f);
    manager->StartTasks();
    ASSERT_EQ(manager->tasks.size(), 3u);
    EXPECT_EQ(manager->tasks[0]->name(), "First");
    EXPECT_EQ(manager->tasks[1]->name(), "Wait");
    EXPECT_EQ(manager->tasks[2]->name(), "Last");
    // Thirty frames of 0.1 make 3 seconds unscaled, far beyond the 0.1 second wait, which
    // therefore must run on scaled time.
    app->RunFrames(30, 0.1f);
    EXPECT_FALSE(waiting->IsCompleted());
    EXPECT_FALSE(manager->bootCompleted());
}

TEST_F(TaskGraph, RepeatedStartsLeaveOneRoutinePerWaitingTask)
{
    auto* waiting = AddTask<kernel::TaskWait>("Wait");
    waiting->secondsToWait = 10.0f;
    // Each restart has to replace the routines of the one before; otherwise they would pile up.
    // The 10 second wait keeps the task pending while they are counted.
    for (int i = 0; i < 100; ++i) manager->StartTasks();
    app->Step(0.02f);
    EXPECT_EQ(app->Routines().RunningCount(waiting), 1u);
    EXPECT_EQ(app->Routines().RunningCount(manager), 1u);
}

TEST_F(TaskGraph, EditorOperationsRefuseDuplicatesAndAbsentTasks)
{
    auto* a = AddTask("A");
    auto* b = AddTask("B");
    LogCapture log;
    EXPECT_TRUE(a->AddDependency(b));
    EXPECT_TRUE(log.Contains("#Tasks# Task A now depends on B"));
    // A repeat returns false, leaves the list at one entry and warns each time, hence two warnings
    // for two tries.
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(a->AddDependency(b));
    EXPECT_EQ(log.Count(platform::engine::LogLevel::Warning), 2u);
    EXPECT_TRUE(log.Contains("#Tasks Editor# Task A already depends on B. Ignoring dependency addition"));
    EXPECT_EQ(a->dependencies.size(), 1u);

    auto* c = AddTask("C");
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(a->RemoveDependency(c));
    EXPECT_TRUE(log.Contains("#Tasks Editor# Task A does not depend on C. Ignoring remove."));
    EXPECT_EQ(a->dependencies.size(), 1u);
    EXPECT_TRUE(a->RemoveDependency(b));
    EXPECT_TRUE(log.Contains("#Tasks# Task A no longer depends on B"));
    EXPECT_TRUE(a->dependencies.empty());
}

} // namespace
} // namespace taskstest

/*
 * Drives one node of a dependency graph from waiting to completion. WaitDependencies resets the
 * node and starts a routine that polls the dependencies' completed flags; once none is
 * outstanding, TryStart either runs DoStart or, for a node marked not to run again, completes it
 * directly. Complete raises the flag that dependents poll, so a DoStart override that does not
 * lead to Complete holds them back. Other methods edit the dependency list and supply the settings
 * and times used along the way.
 */
#include "kernel/tasks/Task.h"

#include "kernel/tasks/TaskManager.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/Await.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

#include <fmt/format.h>

#include <algorithm>

namespace kernel {

using platform::engine::Log;

platform::di::NeedList Task::Needs()
{
    // Optional, since Settings falls back on built-in defaults.
    return {platform::di::Need::Optional<TaskManagerSettings>()};
}

void Task::Inject(platform::di::Container& container)
{
    settings = container.TryResolve<TaskManagerSettings>();
}

void Task::JsonFields(platform::json::FieldList<Task>& f)
{
    // Run state such as _completed and startTime is left out, so it is not part of the stored
    // graph.
    f.Field("dependencies", &Task::dependencies);
    f.Field("dontRunAgain", &Task::dontRunAgain);
    f.Field("_valueMaxProgress", &Task::_valueMaxProgress);
    f.Field("isBoot", &Task::isBoot);
    f.Field("NodePosition", &Task::NodePosition);
    f.Field("Depth", &Task::Depth);
}

const TaskManagerSettings& Task::Settings() const
{
    // Static, because the method returns a reference that must outlive the call.
    static const TaskManagerSettings defaults;
    return settings ? *settings : defaults;
}

float Task::Now()
{
    auto* app = platform::engine::Application::TryCurrent();
    return app ? app->GetTime().realtimeSinceStartup() : 0.0f;
}

std::string Task::ToString() const
{
    return gameObject() ? name() : std::string("Task");
}

void Task::SetTaskManager(TaskManager* manager)
{
    _taskManager = platform::engine::Handle<TaskManager>::From(manager);
}

void Task::DoStart()
{
    Complete();
}

void Task::Complete()
{
    _valueProgress = 1.0f;
    _completed = true;
    if (LogsEnabled()) {
        // For example, a startTime of 2.5, a now of 4 and a manager start of 1 give a duration of
        // 1.5 and a total of 3; without a manager the total counts from 0.
        const float now = Now();
        TaskManager* manager = _taskManager.get();
        const float managerStart = manager ? manager->startTime : 0.0f;
        Log::Info(fmt::format("#Tasks# {} completed. Start: {} Duration:{} IsBoot: {} Total duration: {}", ToString(),
                              startTime, now - startTime, isBoot ? "True" : "False", now - managerStart));
    }
}

void Task::ResetState()
{
    _valueProgress = 0.0f;
    _completed = false;
    // Ends an earlier wait too, so a restarted task does not poll twice; WaitDependencies must
    // therefore start its routine after this reset.
    StopAllRoutines();
    DoStop();
}

void Task::WaitDependencies()
{
    if (LogsEnabled())
        Log::Info("#Tasks# Task " + ToString() + " is now waiting for its dependencies to complete.");
    ResetState();
    StartRoutine(WaitDependenciesRoutine());
}

void Task::StopTask()
{
    ResetState();
}

Task* Task::FirstIncompleteDependency() const
{
    for (const auto& dependency : dependencies) {
        Task* task = dependency.get();
        // An empty handle does not count as incomplete, so it cannot block the task; an empty list
        // means ready.
        if (task && !task->IsCompleted()) return task;
    }
    return nullptr;
}

bool Task::AreDependenciesCompleted() const
{
    return FirstIncompleteDependency() == nullptr;
}

platform::engine::Routine Task::WaitDependenciesRoutine()
{
    // The waiting state is logged when it changes (the first poll, and each time the dependency waited
    // on is another one), not at every poll: a boot that cannot go on must not fill the log.
    platform::engine::Handle<Task> reportedBlocker;
    bool reported = false;
    // The list is scanned afresh after each wait, so a dependency that was reset in the meantime
    // blocks again and no raw pointer is kept across the wait. With A and B both incomplete, A is
    // logged once, then B once A has completed.
    while (Task* blocker = FirstIncompleteDependency()) {
        const auto handle = platform::engine::Handle<Task>::From(blocker);
        if (LogsEnabled() && (!reported || handle != reportedBlocker))
            Log::Info("#Tasks# Task " + blocker->ToString() + " has not yet finished, and is a dependency for task " +
                      ToString());
        if (!reported && LogsEnabled())
            Log::Info("#Tasks# Task " + ToString() + " can't start because some dependencies have not completed.");
        reported = true;
        reportedBlocker = handle;
        co_await platform::engine::WaitForSeconds(Settings()._checkCompletedTaskInterval);
    }
    if (LogsEnabled())
        Log::Info("#Tasks# Dependencies for task " + ToString() + " have completed and now can start.");
    // Taken after the wait, so the logged duration leaves out the time spent on dependencies.
    startTime = Now();
    TryStart();
}

void Task::TryStart()
{
    if (LogsEnabled()) Log::Info(fmt::format("#Tasks# {} started at {}", ToString(), startTime));
    if (dontRunAgain)
        Complete();
    else
        DoStart();
}

bool Task::HasDependency(Task* task) const
{
    const auto wanted = platform::engine::Handle<Task>::From(task);
    return std::any_of(dependencies.begin(), dependencies.end(), [&](const auto& d) { return d == wanted; });
}

static std::string NameOf(Task* task)
{
    return task ? task->ToString() : std::string("None");
}

bool Task::AddDependency(Task* task)
{
    if (HasDependency(task)) {
        Log::Warning("#Tasks Editor# Task " + ToString() + " already depends on " + NameOf(task) +
                     ". Ignoring dependency addition");
        return false;
    }
    dependencies.push_back(platform::engine::Handle<Task>::From(task));
    Log::Info("#Tasks# Task " + ToString() + " now depends on " + NameOf(task));
    return true;
}

bool Task::RemoveDependency(Task* task)
{
    if (!HasDependency(task)) {
        Log::Warning("#Tasks Editor# Task " + ToString() + " does not depend on " + NameOf(task) +
                     ". Ignoring remove.");
        return false;
    }
    const auto wanted = platform::engine::Handle<Task>::From(task);
    // Drops each matching entry, in case loaded data held duplicates, and keeps the order, which
    // decides the dependency reported first.
    std::vector<platform::engine::Handle<Task>> kept;
    for (const auto& d : dependencies)
        if (d != wanted) kept.push_back(d);
    dependencies = std::move(kept);
    Log::Info("#Tasks# Task " + ToString() + " no longer depends on " + NameOf(task));
    return true;
}

} // namespace kernel

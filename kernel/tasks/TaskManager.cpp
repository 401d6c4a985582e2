/*
 * Starts a graph of tasks, watches its boot tasks and reports loading start and end on the message
 * bus. StartTasks gathers the tasks, hands each one this manager and lets it wait for its
 * dependencies; BootWatch then polls until no boot task is pending. The task list holds handles,
 * so each use checks that the task still exists. Bus and settings are both optional.
 */
#include "kernel/tasks/TaskManager.h"

#include "kernel/LoadingEndEvent.h"
#include "kernel/LoadingStartEvent.h"
#include "kernel/messaging/IMessageBus.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/Await.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

#include <algorithm>

namespace kernel {

namespace {
float RealNow()
{
    auto* app = platform::engine::Application::TryCurrent();
    return app ? app->GetTime().realtimeSinceStartup() : 0.0f;
}
} // namespace

platform::di::NeedList TaskManager::Needs()
{
    return {platform::di::Need::Optional<IMessageBus>(), platform::di::Need::Optional<TaskManagerSettings>()};
}

void TaskManager::Inject(platform::di::Container& container)
{
    bus = container.TryResolve<IMessageBus>();
    settings = container.TryResolve<TaskManagerSettings>();
}

const TaskManagerSettings& TaskManager::Settings() const
{
    static const TaskManagerSettings defaults;
    // Without injected settings, one static default object serves all managers, so the returned
    // reference stays valid.
    return settings ? *settings : defaults;
}

void TaskManager::CollectTasks()
{
    platform::engine::GameObject* container = taskContainer.get();
    // With no container the existing list is kept, so tasks filled in directly still run.
    if (!container) return;
    tasks.clear();
    for (Task* task : container->GetComponentsInChildren<Task>(false)) {
        tasks.push_back(platform::engine::Handle<Task>::From(task));
    }
}

void TaskManager::StartTasks()
{
    _bootCompleted = false;
    _isRunning = true;
    startTime = RealNow();
    if (bus) bus->Notify(LoadingStartEvent(startTime));
    CollectTasks();
    // Ends the watch of an earlier start, so that two watches never report the same boot.
    StopAllRoutines();
    // Copied: a task's start may change the graph (a restart graph stops and starts others).
    const std::vector<platform::engine::Handle<Task>> current = tasks;
    for (const auto& handle : current) {
        if (Task* task = handle.get()) {
            // The manager is set before the wait begins, so the task already has it when it
            // starts.
            task->SetTaskManager(this);
            task->WaitDependencies();
        }
    }
    StartRoutine(BootWatch());
}

platform::engine::Routine TaskManager::BootWatch()
{
    for (;;) {
        // The wait comes before the first check, so even a graph without boot tasks completes one
        // interval later. Settings are read again each round.
        co_await platform::engine::WaitForSeconds(Settings()._checkCompletedTaskInterval);
        const bool pending = std::any_of(tasks.begin(), tasks.end(), [](const platform::engine::Handle<Task>& h) {
            Task* task = h.get();
            return task && task->isBoot && !task->IsCompleted();
        });
        if (!pending) break;
    }
    // Both flags change before the event and the hook, so code reached from either sees the boot
    // as complete.
    _bootCompleted = true;
    _isRunning = false;
    if (bus) {
        const float now = RealNow();
        std::string scene;
        if (auto* app = platform::engine::Application::TryCurrent()) scene = app->Scenes().GetActiveScene().name();
        bus->Notify(LoadingEndEvent(now, now - startTime, scene));
    }
    OnBootTasksCompleted();
}

void TaskManager::StopTasks()
{
    // This also ends the boot watch, so a graph stopped during boot sends no loading end event.
    StopAllRoutines();
    const std::vector<platform::engine::Handle<Task>> current = tasks;
    for (const auto& handle : current) {
        if (Task* task = handle.get()) task->StopTask();
    }
    _isRunning = false;
}

float TaskManager::GetBootProgress() const
{
    float progress = 0.0f;
    float maxProgress = 0.0f;
    for (const auto& handle : tasks) {
        Task* task = handle.get();
        if (!task || !task->isBoot) continue;
        progress += task->Progress();
        maxProgress += task->MaxProgress();
    }
    // This test comes first, so a graph without boot tasks reports 0, not 1. Otherwise 1.5 done
    // out of 3 gives 0.5.
    if (progress <= 0.0f) return 0.0f;
    if (maxProgress <= 0.0f) return 1.0f;
    return std::clamp(progress / maxProgress, 0.0f, 1.0f);
}

} // namespace kernel

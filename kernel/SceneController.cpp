/*
 * Starts and stops a scene's enter and exit graphs. Each start first stops both graphs, so that
 * entering and exiting do not overlap; the waiting variants then poll once a frame until the boot
 * completes.
 */
#include "kernel/SceneController.h"

#include "platform/engine/Await.h"

namespace kernel {

void SceneController::StopTasks()
{
    if (TaskManager* graph = enterTasks.get()) graph->StopTasks();
    if (TaskManager* graph = exitTasks.get()) graph->StopTasks();
}

void SceneController::Enter()
{
    StopTasks();
    if (TaskManager* graph = enterTasks.get()) graph->StartTasks();
}

void SceneController::Exit()
{
    StopTasks();
    if (TaskManager* graph = exitTasks.get()) graph->StartTasks();
}

platform::engine::Routine SceneController::WaitForBoot(platform::engine::Handle<TaskManager> graph)
{
    for (;;) {
        // Resolved again each frame, because a raw pointer kept across the co_await could dangle.
        TaskManager* manager = graph.get();
        if (!manager || manager->bootCompleted()) break;
        co_await platform::engine::NextFrame{};
    }
}

// Not a coroutine itself, so the graph starts at the call and not when the result is awaited.
platform::engine::Routine SceneController::EnterAndWait()
{
    StopTasks();
    TaskManager* graph = enterTasks.get();
    if (!graph) return {};
    graph->StartTasks();
    return WaitForBoot(enterTasks);
}

platform::engine::Routine SceneController::ExitAndWait()
{
    StopTasks();
    TaskManager* graph = exitTasks.get();
    if (!graph) return {};
    graph->StartTasks();
    return WaitForBoot(exitTasks);
}

} // namespace kernel

/*
 * Checks whether the named scene is loaded, and if so polls its asynchronous unload once per
 * frame. Memory clean-up runs as a separate routine, so the task completes without waiting for it.
 */
#include "kernel/tasks/TaskUnloadScene.h"

#include "platform/engine/Application.h"
#include "platform/engine/Await.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"

namespace kernel {

void TaskUnloadScene::DoStart()
{
    if (!platform::engine::Application::Current().Scenes().IsLoaded(sceneName)) {
        Complete();
        return;
    }
    StartRoutine(UnloadRoutine());
}

platform::engine::Routine TaskUnloadScene::UnloadRoutine()
{
    // A null operation counts as finished, so the loop below is skipped.
    auto operation = platform::engine::Application::Current().Scenes().UnloadSceneAsync(sceneName);
    while (operation && !operation->isDone()) co_await platform::engine::NextFrame{};
    StartRoutine(CleanUpMemory());
    Complete();
}

platform::engine::Routine TaskUnloadScene::CleanUpMemory()
{
    co_await platform::engine::WaitForEndOfFrame{};
    auto& resources = platform::engine::Application::Current().GetResources();
    // Garbage goes first, so that assets held only by collected objects can count as unused.
    resources.CollectGarbage();
    resources.UnloadUnusedAssets();
}

} // namespace kernel

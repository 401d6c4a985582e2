/*
 * Turns a scene name or id into one enter request on the injected kernel. A non-empty name wins
 * over the id, and a failed lookup is logged, not retried with the id. Each path ends in
 * completion.
 */
#include "kernel/tasks/TaskEnterScene.h"

#include "kernel/Kernel.h"
#include "platform/di/Container.h"
#include "platform/engine/Log.h"

namespace kernel {

platform::di::NeedList TaskEnterScene::Needs()
{
    platform::di::NeedList needs = Task::Needs();
    needs.push_back(platform::di::Need::Of<Kernel>());
    return needs;
}

void TaskEnterScene::Inject(platform::di::Container& container)
{
    Task::Inject(container);
    _kernel = container.Resolve<Kernel>();
}

void TaskEnterScene::DoStart()
{
    if (!_kernel) {
        platform::engine::Log::Error("TaskEnterScene " + ToString() + " has no kernel");
    } else if (!sceneName.empty()) {
        // Missing settings give a null scene, so they end in the same error as an unknown name.
        auto scene = _kernel->settings() ? _kernel->settings()->GetSceneByName(sceneName) : nullptr;
        if (scene)
            _kernel->EnterScene(scene, nullptr);
        else
            platform::engine::Log::Error("The scene doesn't exist, name: " + sceneName);
    } else {
        _kernel->EnterScene(sceneId, nullptr);
    }
    Complete();
}

} // namespace kernel

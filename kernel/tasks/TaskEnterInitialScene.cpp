/*
 * Resolves the kernel by injection, then runs a routine that waits out any current scene change,
 * enters the initial scene named by the settings and completes after that change too. With no
 * kernel it logs an error and completes.
 */
#include "kernel/tasks/TaskEnterInitialScene.h"

#include "kernel/Kernel.h"
#include "platform/di/Container.h"
#include "platform/engine/Await.h"
#include "platform/engine/Log.h"

namespace kernel {

platform::di::NeedList TaskEnterInitialScene::Needs()
{
    platform::di::NeedList needs = Task::Needs();
    needs.push_back(platform::di::Need::Of<Kernel>());
    return needs;
}

void TaskEnterInitialScene::Inject(platform::di::Container& container)
{
    Task::Inject(container);
    _kernel = container.Resolve<Kernel>();
}

void TaskEnterInitialScene::DoStart()
{
    if (!_kernel) {
        platform::engine::Log::Error("TaskEnterInitialScene " + ToString() + " has no kernel");
        Complete();
        return;
    }
    StartRoutine(EnterRoutine());
}

platform::engine::Routine TaskEnterInitialScene::EnterRoutine()
{
    // The local copy keeps the kernel alive while the routine is suspended between frames.
    std::shared_ptr<Kernel> kernel = _kernel;
    auto scene = kernel->settings() ? kernel->settings()->GetSceneById(kernel->settings()->initialSceneId) : nullptr;
    while (kernel->changingMainScene()) co_await platform::engine::NextFrame{};
    // The wait before this lets a running change finish first; the wait after it covers the change
    // started here.
    kernel->EnterScene(scene, nullptr);
    while (kernel->changingMainScene()) co_await platform::engine::NextFrame{};
    Complete();
}

} // namespace kernel

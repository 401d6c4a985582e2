/*
 * Calls the injected restart manager and then completes; without a manager it only completes.
 */
#include "kernel/tasks/TaskRestart.h"

#include "kernel/RestartManager.h"
#include "platform/di/Container.h"

namespace kernel {

platform::di::NeedList TaskRestart::Needs()
{
    platform::di::NeedList needs = Task::Needs();
    needs.push_back(platform::di::Need::Of<RestartManager>());
    return needs;
}

void TaskRestart::Inject(platform::di::Container& container)
{
    Task::Inject(container);
    _restartManager = container.Resolve<RestartManager>();
}

void TaskRestart::DoStart()
{
    if (_restartManager) _restartManager->Restart();
    // Runs after Restart has returned, so whatever Restart does synchronously happens before this
    // task counts as completed.
    Complete();
}

} // namespace kernel

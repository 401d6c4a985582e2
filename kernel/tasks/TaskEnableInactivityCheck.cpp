/*
 * Lifts the restart manager's block on the inactivity check and completes in the same call.
 */
#include "kernel/tasks/TaskEnableInactivityCheck.h"

#include "kernel/RestartManager.h"
#include "platform/di/Container.h"

namespace kernel {

platform::di::NeedList TaskEnableInactivityCheck::Needs()
{
    platform::di::NeedList needs = Task::Needs();
    needs.push_back(platform::di::Need::Of<RestartManager>());
    return needs;
}

void TaskEnableInactivityCheck::Inject(platform::di::Container& container)
{
    // Without the base call, settings would stay null and the task would use the defaults.
    Task::Inject(container);
    _restartManager = container.Resolve<RestartManager>();
}

void TaskEnableInactivityCheck::DoStart()
{
    if (_restartManager) _restartManager->SetInactivityCheckDisabled(false);
    Complete();
}

} // namespace kernel

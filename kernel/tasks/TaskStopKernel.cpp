/*
 * Stops the injected kernel's tasks and then completes; without a kernel it only completes.
 */
#include "kernel/tasks/TaskStopKernel.h"

#include "kernel/Kernel.h"
#include "platform/di/Container.h"

namespace kernel {

platform::di::NeedList TaskStopKernel::Needs()
{
    platform::di::NeedList needs = Task::Needs();
    needs.push_back(platform::di::Need::Of<Kernel>());
    return needs;
}

void TaskStopKernel::Inject(platform::di::Container& container)
{
    Task::Inject(container);
    _kernel = container.Resolve<Kernel>();
}

void TaskStopKernel::DoStart()
{
    if (_kernel) _kernel->StopTasks();
    // Comes after StopTasks, so tasks depending on this one are released only once that call has
    // returned.
    Complete();
}

} // namespace kernel

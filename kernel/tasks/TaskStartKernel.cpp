/*
 * Starts the injected kernel's tasks and completes without waiting for them to finish; without a
 * kernel it only completes.
 */
#include "kernel/tasks/TaskStartKernel.h"

#include "kernel/Kernel.h"
#include "platform/di/Container.h"

namespace kernel {

platform::di::NeedList TaskStartKernel::Needs()
{
    platform::di::NeedList needs = Task::Needs();
    needs.push_back(platform::di::Need::Of<Kernel>());
    return needs;
}

void TaskStartKernel::Inject(platform::di::Container& container)
{
    Task::Inject(container);
    _kernel = container.Resolve<Kernel>();
}

void TaskStartKernel::DoStart()
{
    if (_kernel) _kernel->StartTasks();
    Complete();
}

} // namespace kernel

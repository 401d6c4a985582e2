/*
 * Completes a restarted task without repeating its work, since Task's reset leaves
 * alreadyCompleted set.
 */
#include "kernel/tasks/TaskCacheable.h"

namespace kernel {

void TaskCacheable::DoStart()
{
    if (alreadyCompleted)
        Task::Complete();
    else
        DoStartCache();
}

void TaskCacheable::Complete()
{
    alreadyCompleted = true;
    Task::Complete();
}

} // namespace kernel

/*
 * Completes from a routine that first waits the configured number of seconds.
 */
#include "kernel/tasks/TaskWait.h"

#include "platform/engine/Await.h"

namespace kernel {

void TaskWait::DoStart()
{
    StartRoutine(WaitRoutine());
}

platform::engine::Routine TaskWait::WaitRoutine()
{
    co_await platform::engine::WaitForSeconds(secondsToWait);
    Complete();
}

} // namespace kernel

/*
 * Builds three kinds of micro-task, each owned by a shared_ptr and given its work and an error
 * callback, but not started: the caller does that with Run.
 */
#include "kernel/tasking/MicroTaskFactory.h"

#include <stdexcept>
#include <utility>

namespace kernel {

namespace {

MicroErrorAction OrDefault(MicroErrorAction onError)
{
    if (onError) return onError;
    return [](std::exception_ptr e) { MicroTaskFactory::DefaultErrorAction(std::move(e)); };
}

} // namespace

void MicroTaskFactory::DefaultErrorAction(std::exception_ptr)
{
    throw std::runtime_error("task failed");
}

std::shared_ptr<MicroTask> MicroTaskFactory::CreateMicroTask(MicroAction work, MicroErrorAction onError)
{
    auto task = std::make_shared<MicroTask>();
    task->AppendErrorAction(OrDefault(std::move(onError)));
    task->taskToRun = std::move(work);
    return task;
}

std::shared_ptr<AsyncMicroTask> MicroTaskFactory::CreateAsyncMicroTask(MicroAction work, MicroErrorAction onError)
{
    // The shared_ptr is required, since Run locks weak_from_this and starts no thread without an
    // owner.
    auto task = std::make_shared<AsyncMicroTask>();
    task->AppendErrorAction(OrDefault(std::move(onError)));
    task->taskToRun = std::move(work);
    return task;
}

std::shared_ptr<CoroutineMicroTask> MicroTaskFactory::CreateCoroutineMicroTask(
    platform::engine::Component& host, CoroutineMicroTask::RoutineFunction routine, MicroErrorAction onError)
{
    auto task = std::make_shared<CoroutineMicroTask>(&host);
    // Appended, not assigned: the constructor has already installed the callback that sets fail,
    // and replacing it would let the then-actions run after a failure.
    task->AppendErrorAction(OrDefault(std::move(onError)));
    task->taskToRun = std::move(routine);
    return task;
}

} // namespace kernel

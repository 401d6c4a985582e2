#include "kernel/tasking/MicroTask.h"

#include <utility>

namespace kernel {

namespace {

template <class F>
F Chain(F first, F second)
{
    if (!first) return second;
    if (!second) return first;
    return [a = std::move(first), b = std::move(second)](auto&&... args) {
        a(args...);
        b(args...);
    };
}

} // namespace

MicroTask& MicroTask::Then(MicroAction action)
{
    taskToRun = Chain(std::move(taskToRun), std::move(action));
    return *this;
}

void MicroTask::Run()
{
    SafeExecution();
}

void MicroTask::SafeExecution()
{
    try {
        // Copies, so a work that disposes the task does not free the callable it is running.
        if (MicroAction work = taskToRun) work();
    } catch (...) {
        if (MicroErrorAction onError = taskOnError) onError(std::current_exception());
    }
    Dispose();
}

void MicroTask::Dispose()
{
    taskToRun = nullptr;
    taskOnError = nullptr;
}

void MicroTask::AppendErrorAction(MicroErrorAction action)
{
    taskOnError = Chain(std::move(taskOnError), std::move(action));
}

} // namespace kernel

/*
 * Runs a routine on a host component as a micro-task and calls the then-actions once it ends
 * without a reported failure. SafeExecution starts Body, which starts the routine, awaits it,
 * settles the outcome and disposes the task. Failures to start and failures of the routine both
 * pass through ReportError, and the fail flag set there decides whether the then-actions run.
 */
#include "kernel/tasking/CoroutineMicroTask.h"

#include <stdexcept>
#include <utility>

namespace kernel {

using platform::engine::Component;
using platform::engine::Routine;
using platform::engine::RoutineHandle;

CoroutineMicroTask::CoroutineMicroTask(Component* host) : monob(host)
{
    // Being first in the chain, this sets fail before a callback added later gets the chance to
    // throw.
    taskOnError = [this](std::exception_ptr) { fail = true; };
}

CoroutineMicroTask& CoroutineMicroTask::Then(MicroAction action)
{
    // Kept apart from the work, because the work only yields a routine and the actions must wait
    // for its end.
    if (!thenAction) {
        thenAction = std::move(action);
    } else if (action) {
        thenAction = [a = std::move(thenAction), b = std::move(action)] {
            a();
            b();
        };
    }
    return *this;
}

void CoroutineMicroTask::ReportError(std::exception_ptr error)
{
    if (MicroErrorAction onError = taskOnError) onError(std::move(error));
}

void CoroutineMicroTask::SafeExecution()
{
    try {
        Component* host = monob.get();
        if (host == nullptr) throw std::runtime_error("the micro-task's host component is gone");
        auto self = std::static_pointer_cast<CoroutineMicroTask>(weak_from_this().lock());
        if (!self) throw std::logic_error("a routine micro-task must be owned by a shared_ptr to run");
        // Body's parameter shares ownership of the task, so the caller may drop it while the
        // routine runs.
        const RoutineHandle handle = platform::engine::StartRoutine(*host, Body(self));
        if (!handle) throw std::runtime_error("the micro-task's routine could not be started");
    } catch (...) {
        ReportError(std::current_exception());
    }
}

Routine CoroutineMicroTask::Body(std::shared_ptr<CoroutineMicroTask> self)
{
    // The routine's own callback goes through the task, so a call after disposal does nothing.
    MicroErrorAction onError = [self](std::exception_ptr e) { self->ReportError(std::move(e)); };
    std::exception_ptr escaped;
    RoutineHandle work;
    try {
        Component* host = self->monob.get();
        if (host != nullptr && self->taskToRun) work = platform::engine::StartRoutine(*host, self->taskToRun(onError));
    } catch (...) {
        escaped = std::current_exception();
    }
    if (!escaped && work) {
        try {
            co_await work;
        } catch (...) {
            // A routine that throws instead of reporting fails the same way.
            escaped = std::current_exception();
        }
    }
    // A routine that reported and then threw (the default callback throws) is not told twice.
    if (escaped && !self->fail) self->ReportError(escaped);
    if (!self->fail && self->thenAction) {
        MicroAction then = self->thenAction;
        then();
    }
    self->Dispose();
}

void CoroutineMicroTask::Dispose()
{
    MicroTask::Dispose();
    // The base clears its own taskToRun; this one is a separate member of the same name.
    taskToRun = nullptr;
    monob = {};
}

} // namespace kernel

#include "kernel/tasking/AsyncMicroTask.h"

#include "platform/engine/Log.h"

#include <memory>
#include <thread>

namespace kernel {

void AsyncMicroTask::Run()
{
    std::shared_ptr<MicroTask> self = weak_from_this().lock();
    if (!self) {
        platform::engine::Log::Error("A thread micro-task must be owned by a shared_ptr to run; nothing was run.");
        return;
    }
    std::thread([self = std::move(self)] {
        // Nothing may leave a detached thread: an exception there would end the process.
        try {
            self->SafeExecution();
        } catch (...) {
            platform::engine::Log::Exception(std::current_exception());
        }
    }).detach();
}

} // namespace kernel

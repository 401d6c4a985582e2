/*
 * Offers creation of plain, threaded and routine micro-tasks, returned ready but not yet running.
 */
#pragma once

#include "kernel/tasking/AsyncMicroTask.h"
#include "kernel/tasking/CoroutineMicroTask.h"
#include "kernel/tasking/MicroTask.h"

#include <memory>

namespace kernel {

// Makes micro-tasks. Without an error callback the default one is used, which throws
// std::runtime_error("task failed").
class MicroTaskFactory {
public:
    static std::shared_ptr<MicroTask> CreateMicroTask(MicroAction work, MicroErrorAction onError = {});
    // An error callback given here is called on the task's own thread, not the caller's.
    static std::shared_ptr<AsyncMicroTask> CreateAsyncMicroTask(MicroAction work, MicroErrorAction onError = {});
    // The task refers to the host through a handle and reports an error if it is gone when Run is
    // called.
    static std::shared_ptr<CoroutineMicroTask> CreateCoroutineMicroTask(platform::engine::Component& host,
                                                                        CoroutineMicroTask::RoutineFunction routine,
                                                                        MicroErrorAction onError = {});
    [[noreturn]] static void DefaultErrorAction(std::exception_ptr error);
};

} // namespace kernel

#pragma once

#include "kernel/tasking/MicroTask.h"

namespace kernel {

// A micro-task whose work runs on a thread of its own. The thread shares ownership of the task, so
// the caller may drop it right after Run. The work (and its then-actions and error callback) must
// not touch engine objects; an error escaping it is logged on that thread and goes no further.
class AsyncMicroTask : public MicroTask {
public:
    // Starts the thread and returns at once. The task must be owned by a shared_ptr (the factory
    // makes it so); otherwise nothing runs and an error is logged.
    void Run() override;
};

} // namespace kernel

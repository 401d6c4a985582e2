#pragma once

#include "kernel/tasking/Promise.h"

#include <memory>

namespace kernel {

// A unit of work run at once on the caller's thread. Made by MicroTaskFactory, which always
// gives it an error callback; a micro-task is run once and forgets its work afterwards.
class MicroTask : public Promise, public std::enable_shared_from_this<MicroTask> {
public:
    MicroTask() = default;
    ~MicroTask() override = default;
    MicroTask(const MicroTask&) = delete;
    MicroTask& operator=(const MicroTask&) = delete;

    // Runs the action after the work and after the actions added before it.
    MicroTask& Then(MicroAction action) override;
    void Run() override;
    // Runs the work; a failure goes to the error callback, then the task is disposed. When the
    // error callback itself throws (the default one does), that error reaches the caller and the
    // task is not disposed.
    virtual void SafeExecution();
    virtual void Dispose();

    // Adds a callback that runs after the ones already there.
    void AppendErrorAction(MicroErrorAction action);

    MicroAction taskToRun;
    MicroErrorAction taskOnError;
};

} // namespace kernel

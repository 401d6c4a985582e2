#pragma once

#include "kernel/tasking/MicroTask.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"

#include <functional>
#include <memory>

namespace kernel {

// A micro-task whose work is a routine on a scene component. The routine is handed an error
// callback; calling it marks the task failed (and tells the caller's callback), so the
// then-actions are skipped once the routine ends.
class CoroutineMicroTask : public MicroTask {
public:
    using RoutineFunction = std::function<platform::engine::Routine(MicroErrorAction)>;

    explicit CoroutineMicroTask(platform::engine::Component* host);

    CoroutineMicroTask& Then(MicroAction action) override;
    // Starts the task's routine on the host; a start that fails goes to the error callback.
    void SafeExecution() override;
    void Dispose() override;

    RoutineFunction taskToRun;
    platform::engine::Handle<platform::engine::Component> monob;
    MicroAction thenAction;
    bool fail = false;

private:
    static platform::engine::Routine Body(std::shared_ptr<CoroutineMicroTask> self);
    void ReportError(std::exception_ptr error);
};

} // namespace kernel

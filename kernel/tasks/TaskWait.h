#pragma once

#include "kernel/tasks/Task.h"

namespace kernel {

// Completes after a number of seconds of scaled game time.
class TaskWait : public Task {
public:
    void DoStart() override;

    float secondsToWait = 0.0f;

    static void JsonFields(platform::json::FieldList<TaskWait>& f)
    {
        f.Base<Task>();
        f.Field("secondsToWait", &TaskWait::secondsToWait);
    }

private:
    platform::engine::Routine WaitRoutine();
};

} // namespace kernel

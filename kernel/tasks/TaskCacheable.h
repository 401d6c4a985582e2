#pragma once

#include "kernel/tasks/Task.h"

namespace kernel {

// A task whose work is done once per process: after its first completion every later run of its
// graph completes it at once.
class TaskCacheable : public Task {
public:
    void DoStart() override;
    void Complete() override;
    virtual void DoStartCache() {}

    bool alreadyCompleted = false;

    static void JsonFields(platform::json::FieldList<TaskCacheable>& f) { f.Base<Task>(); }
};

} // namespace kernel

#pragma once

#include "kernel/tasks/Task.h"

#include <memory>

namespace kernel {

class Kernel;

// Stops the kernel's boot graph and the current scene's graphs, and completes at once.
class TaskStopKernel : public Task {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    void DoStart() override;

    std::shared_ptr<Kernel> _kernel;

    static void JsonFields(platform::json::FieldList<TaskStopKernel>& f) { f.Base<Task>(); }
};

} // namespace kernel

#pragma once

#include "kernel/tasks/Task.h"

#include <memory>

namespace kernel {

class Kernel;

// Enters the initial scene once any running change has ended, and completes when its own change has ended.
class TaskEnterInitialScene : public Task {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    void DoStart() override;

    std::shared_ptr<Kernel> _kernel;

    static void JsonFields(platform::json::FieldList<TaskEnterInitialScene>& f) { f.Base<Task>(); }

private:
    platform::engine::Routine EnterRoutine();
};

} // namespace kernel

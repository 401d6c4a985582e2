#pragma once

#include "kernel/tasks/Task.h"

#include <memory>

namespace kernel {

class RestartManager;

// Restarts the game through the restart manager and completes at once.
class TaskRestart : public Task {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    void DoStart() override;

    std::shared_ptr<RestartManager> _restartManager;

    static void JsonFields(platform::json::FieldList<TaskRestart>& f) { f.Base<Task>(); }
};

} // namespace kernel

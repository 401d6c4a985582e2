#pragma once

#include "kernel/tasks/Task.h"

#include <memory>

namespace kernel {

class RestartManager;

// Switches the inactivity check on (the idle time counts from now) and completes at once.
class TaskEnableInactivityCheck : public Task {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    void DoStart() override;

    std::shared_ptr<RestartManager> _restartManager;

    static void JsonFields(platform::json::FieldList<TaskEnableInactivityCheck>& f) { f.Base<Task>(); }
};

} // namespace kernel

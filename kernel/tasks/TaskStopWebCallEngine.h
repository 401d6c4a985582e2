#pragma once

#include "kernel/tasks/Task.h"

#include <memory>

namespace server {
class IWebCallEngine;
}

namespace kernel {

// Drops all pending server work: stops the call engine and completes at once.
class TaskStopWebCallEngine : public Task {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    void DoStart() override;

    std::shared_ptr<server::IWebCallEngine> _webEngine;

    static void JsonFields(platform::json::FieldList<TaskStopWebCallEngine>& f) { f.Base<Task>(); }
};

} // namespace kernel

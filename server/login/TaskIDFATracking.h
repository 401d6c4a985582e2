#pragma once

#include "kernel/tasks/Task.h"

#include <memory>

namespace server {

class CallBase;
class CallFactory;
class IdfaSystem;

// The start-up step of the advertising-tracking flow. On this platform it asks the server nothing and
// completes in the frame it starts.
class TaskIDFATracking : public kernel::Task {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void DoStart() override { Complete(); }
    // The handling of a tracking reply: nothing to ask completes the task, else the flow's menu does.
    void OnServerResponsed(CallBase& baseCall);

    std::shared_ptr<IdfaSystem> _idfaSystem;
    std::shared_ptr<CallFactory> _callFactory;

    static void JsonFields(platform::json::FieldList<TaskIDFATracking>& f) { f.Base<kernel::Task>(); }

private:
    void OnEnd() { Complete(); }
};

} // namespace server

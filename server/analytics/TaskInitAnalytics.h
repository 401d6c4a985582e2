#pragma once

#include "kernel/tasks/Task.h"

#include <memory>

namespace server::analytics {

class IAnalyticsProvider;

// Starts analytics once per process (it does not run again with its graph), and resumes the
// services at every return from pause.
class TaskInitAnalytics : public kernel::Task {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    void DoStart() override;
    void OnApplicationPause(bool paused) override;

    std::shared_ptr<IAnalyticsProvider> _analyticsController;

    static void JsonFields(platform::json::FieldList<TaskInitAnalytics>& f) { f.Base<kernel::Task>(); }
};

} // namespace server::analytics

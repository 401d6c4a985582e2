#pragma once

#include "kernel/tasks/Task.h"

namespace server {

// Hides the splash of the loaded scenes (when there is one, once it has finished coming in), then
// completes a second later.
class TaskHideSplashScreen : public kernel::Task {
public:
    static constexpr float kWaitSeconds = 1.0f;

    void DoStart() override;

    static void JsonFields(platform::json::FieldList<TaskHideSplashScreen>& f) { f.Base<kernel::Task>(); }

private:
    platform::engine::Routine HideAndWait();
};

} // namespace server

#pragma once

#include "kernel/tasks/Task.h"
#include "platform/engine/Handle.h"

namespace meta::coretutorials {

class TutorialController;

// Starts one tutorial and completes when it ends; at once when it cannot be enabled.
class TaskInitTutorial : public kernel::Task {
public:
    platform::engine::Handle<TutorialController> tutorial;

    void DoStart() override;
    void StopTutorial();
    static void JsonFields(platform::json::FieldList<TaskInitTutorial>& f);
};

// Stops the tutorial of every TaskInitTutorial in the loaded scenes, then completes.
class TaskStopAllTutorials : public kernel::Task {
public:
    void DoStart() override;
    static void JsonFields(platform::json::FieldList<TaskStopAllTutorials>& f) { f.template Base<kernel::Task>(); }
};

} // namespace meta::coretutorials

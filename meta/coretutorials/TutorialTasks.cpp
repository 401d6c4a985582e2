/*
 * Lets a task sequence wait for a tutorial: the task puts its own completion into the controller's
 * finishCallback, and the controller calls it when the tutorial ends.
 */
#include "meta/coretutorials/TutorialTasks.h"

#include "meta/coretutorials/TutorialController.h"
#include "platform/engine/GameObject.h"

namespace meta::coretutorials {

void TaskInitTutorial::JsonFields(platform::json::FieldList<TaskInitTutorial>& f)
{
    f.template Base<kernel::Task>();
    f.Field("tutorial", &TaskInitTutorial::tutorial);
}

void TaskInitTutorial::DoStart()
{
    TutorialController* controller = tutorial.get();
    if (!controller || !controller->CanBeEnabled()) {
        Complete();
        return;
    }
    // The callback can outlive the task, so it holds a handle and checks it rather than capturing
    // this.
    platform::engine::Handle<TaskInitTutorial> self = platform::engine::Handle<TaskInitTutorial>::From(this);
    controller->finishCallback = [self] {
        if (auto* task = self.get(); task && !task->IsCompleted()) task->Complete();
    };
    // A tutorial already running keeps going; the task waits for its end.
    if (!controller->isRunning) controller->Enable();
}

void TaskInitTutorial::StopTutorial()
{
    if (TutorialController* controller = tutorial.get()) {
        // The reset hook runs first, while the controller still has its running state; Disable
        // then clears that.
        controller->ResetTutorial();
        controller->Disable();
    }
}

void TaskStopAllTutorials::DoStart()
{
    for (auto* task : platform::engine::FindObjectsOfType<TaskInitTutorial>(true)) task->StopTutorial();
    Complete();
}

} // namespace meta::coretutorials

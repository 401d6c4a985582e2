#pragma once

#include "kernel/tasks/TaskManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"

namespace kernel {

// Carries a scene's enter and exit graphs; either may be unset.
class SceneController : public platform::engine::Component {
public:
    void Enter();
    void Exit();
    void StopTasks();
    // Routines to await: they start the graph and end once its boot has completed (one frame at least).
    platform::engine::Routine EnterAndWait();
    platform::engine::Routine ExitAndWait();

    platform::engine::Handle<TaskManager> enterTasks;
    platform::engine::Handle<TaskManager> exitTasks;

    static void JsonFields(platform::json::FieldList<SceneController>& f)
    {
        f.Field("enterTasks", &SceneController::enterTasks);
        f.Field("exitTasks", &SceneController::exitTasks);
    }

private:
    // Owns nothing of the controller, so it can outlive it (a graph destroyed with its scene ends the wait).
    static platform::engine::Routine WaitForBoot(platform::engine::Handle<TaskManager> graph);
};

} // namespace kernel

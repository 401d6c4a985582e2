#pragma once

#include "kernel/fsm/Fsm.h"
#include "kernel/tasks/Task.h"
#include "platform/engine/Handle.h"

#include <string>

namespace game {

// Lets a graph drive a state machine: sends its event to the machine named in the scene.
class TaskSendEventoToFsm : public kernel::Task {
public:
    platform::engine::Handle<kernel::Fsm> fsm;
    std::string eventName;

    void DoStart() override;
    static void JsonFields(platform::json::FieldList<TaskSendEventoToFsm>& f)
    {
        f.Base<kernel::Task>();
        f.Field("fsm", &TaskSendEventoToFsm::fsm);
        f.Field("eventName", &TaskSendEventoToFsm::eventName);
    }
};

} // namespace game

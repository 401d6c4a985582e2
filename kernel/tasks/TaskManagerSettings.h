#pragma once

#include "platform/engine/Asset.h"
#include "platform/json/FieldList.h"

namespace kernel {

// Shared by every task graph: how often waits are re-checked and whether each task step is logged.
class TaskManagerSettings : public platform::engine::Asset {
public:
    float _checkCompletedTaskInterval = 0.016f;
    bool _enableTaskLogs = false;

    float checkCompletedTaskInterval() const { return _checkCompletedTaskInterval; }
    bool enableTaskLogs() const { return _enableTaskLogs; }

    static void JsonFields(platform::json::FieldList<TaskManagerSettings>& f)
    {
        f.Field("_checkCompletedTaskInterval", &TaskManagerSettings::_checkCompletedTaskInterval);
        f.Field("_enableTaskLogs", &TaskManagerSettings::_enableTaskLogs);
    }
};

} // namespace kernel

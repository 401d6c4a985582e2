#pragma once

#include "kernel/tasks/Task.h"

#include <string>

namespace kernel {

// Unloads a loaded scene and completes when the unload is done; memory is freed at the end of that frame.
// A scene that is not loaded completes at once.
class TaskUnloadScene : public Task {
public:
    void DoStart() override;

    std::string sceneName;

    static void JsonFields(platform::json::FieldList<TaskUnloadScene>& f)
    {
        f.Base<Task>();
        f.Field("sceneName", &TaskUnloadScene::sceneName);
    }

private:
    platform::engine::Routine UnloadRoutine();
    static platform::engine::Routine CleanUpMemory();
};

} // namespace kernel

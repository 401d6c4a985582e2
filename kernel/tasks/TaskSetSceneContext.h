#pragma once

#include "kernel/tasks/Task.h"
#include "platform/di/SceneContext.h"

namespace kernel {

// Publishes its scene's injection container as the current one and completes at once.
class TaskSetSceneContext : public Task {
public:
    void DoStart() override;

    platform::engine::Handle<platform::di::SceneContext> sceneContext;

    static void JsonFields(platform::json::FieldList<TaskSetSceneContext>& f)
    {
        f.Base<Task>();
        f.Field("sceneContext", &TaskSetSceneContext::sceneContext);
    }
};

} // namespace kernel

#pragma once

#include "kernel/tasks/Task.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kernel {

class Kernel;

// Asks the kernel to enter a scene (by name when one is given, else by id) without a loading screen,
// and completes at once, without waiting for the change.
class TaskEnterScene : public Task {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    void DoStart() override;

    std::int32_t sceneId = 0;
    std::string sceneName;
    std::shared_ptr<Kernel> _kernel;

    static void JsonFields(platform::json::FieldList<TaskEnterScene>& f)
    {
        f.Base<Task>();
        f.Field("sceneId", &TaskEnterScene::sceneId);
        f.Field("sceneName", &TaskEnterScene::sceneName);
    }
};

} // namespace kernel

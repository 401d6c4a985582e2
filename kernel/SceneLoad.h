#pragma once

#include "kernel/SceneModel.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneManager.h"

#include <memory>

namespace kernel {

// Loads a scene record's scene the way its load type says and keeps its loadProgress.
class SceneLoad {
public:
    // Progress 0, the load, then 1 once it has finished (also when the engine refused it).
    static platform::engine::Routine LoadScene(std::shared_ptr<SceneModel> scene);
    static void LoadScene(const SceneModel& scene, platform::engine::LoadSceneMode mode);
    static platform::engine::Routine LoadSceneAsync(std::shared_ptr<SceneModel> scene,
                                                    platform::engine::LoadSceneMode mode);
};

} // namespace kernel

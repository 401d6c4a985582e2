/*
 * Loads a scene in one call or over several frames, replacing or adding, and writes the progress
 * into the shared scene record. The LoadScene routine picks the way from the load type and sets 0
 * before and 1 after; LoadSceneAsync copies the engine's progress in between.
 */
#include "kernel/SceneLoad.h"

#include "platform/engine/Application.h"
#include "platform/engine/Await.h"

namespace kernel {

using platform::engine::LoadSceneMode;

platform::engine::Routine SceneLoad::LoadScene(std::shared_ptr<SceneModel> scene)
{
    if (!scene) co_return;
    scene->loadProgress = 0.0f;
    switch (scene->loadType) {
    case SceneModel::LOAD_TYPE::SYNC: LoadScene(*scene, LoadSceneMode::Single); break;
    case SceneModel::LOAD_TYPE::ADDITIVE_SYNC: LoadScene(*scene, LoadSceneMode::Additive); break;
    case SceneModel::LOAD_TYPE::ASYNC: co_await LoadSceneAsync(scene, LoadSceneMode::Single); break;
    case SceneModel::LOAD_TYPE::ADDITIVE_ASYNC: co_await LoadSceneAsync(scene, LoadSceneMode::Additive); break;
    }
    scene->loadProgress = 1.0f;
}

void SceneLoad::LoadScene(const SceneModel& scene, LoadSceneMode mode)
{
    platform::engine::Application::Current().Scenes().LoadScene(scene.sceneName, mode);
}

// The record is taken by value so that the coroutine keeps it alive across frames. Awaited
// directly, this leaves the engine's last progress value, since the final 1 is written by the
// LoadScene routine.
platform::engine::Routine SceneLoad::LoadSceneAsync(std::shared_ptr<SceneModel> scene, LoadSceneMode mode)
{
    // No operation (an unknown scene, already reported by the engine) counts as a finished load.
    auto operation = platform::engine::Application::Current().Scenes().LoadSceneAsync(scene->sceneName, mode);
    while (operation && !operation->isDone()) {
        co_await platform::engine::NextFrame{};
        scene->loadProgress = operation->progress();
    }
}

} // namespace kernel

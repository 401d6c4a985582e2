/*
 * Swaps the additively loaded fog scene whenever the number of unlocked districts changes.
 * RefreshFog turns that number into a scene name, stops early when the scene of that name is
 * already loaded, and otherwise awaits UnloadCurrentFog before it starts LoadFog. The state
 * between these steps is _currentFogLoaded: the unload takes it as its target, the load replaces
 * it, and its name tells the next refresh whether there is work.
 */
#include "scene/loading/FogOfWarService.h"

#include "game/districts/DistrictController.h"
#include "game/districts/IDistrictsSystem.h"
#include "kernel/assertions/Debug.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Await.h"
#include "platform/engine/SceneManager.h"

#include <fmt/format.h>

namespace scene {

using platform::engine::SceneManager;

platform::di::NeedList FogOfWarService::Needs()
{
    return {platform::di::Need::Of<game::districts::IDistrictsSystem>()};
}

void FogOfWarService::Inject(platform::di::Container& container)
{
    _districtsSystem = container.Resolve<game::districts::IDistrictsSystem>();
}

std::string FogOfWarService::FogSceneName(int unlockedDistricts)
{
    return fmt::format(FOG_SCENE_NAME_FORMAT, unlockedDistricts);
}

void FogOfWarService::Dispose() { UnloadCurrentFog(); }

platform::engine::Task<void> FogOfWarService::RefreshFog()
{
    // Null districts are skipped, and without a districts system the count stays 0. Two unlocked
    // districts give "Exterior_District_02".
    int unlocked = 0;
    if (_districtsSystem)
        for (const auto& district : _districtsSystem->Districts())
            if (district && district->IsUnlocked()) ++unlocked;
    const std::string name = FogSceneName(unlocked);
    if (_currentFogLoaded.IsValid() && _currentFogLoaded.name() == name) co_return;
    co_await UnloadCurrentFog();
    co_await LoadFog(name);
}

platform::engine::Task<void> FogOfWarService::UnloadCurrentFog()
{
    auto* app = platform::engine::Application::TryCurrent();
    // On the first refresh there is no fog to unload, so the routine ends here and the load
    // follows.
    if (!app || !_currentFogLoaded.IsValid()) co_return;
    // The handle reads invalid once the unload starts; a routine that outlives the service keeps its own.
    std::shared_ptr<platform::engine::AsyncOperation> operation =
        app->Scenes().UnloadSceneAsync(_currentFogLoaded, platform::engine::UnloadSceneOptions::UnloadAllEmbeddedSceneObjects);
    if (operation) co_await operation;
}

platform::engine::Task<void> FogOfWarService::LoadFog(std::string name)
{
    auto* app = platform::engine::Application::TryCurrent();
    std::shared_ptr<platform::engine::AsyncOperation> operation;
    if (app && app->Scenes().SceneExists(name))
        operation = app->Scenes().LoadSceneAsync(name, platform::engine::LoadSceneMode::Additive);
    // No application, an unknown scene name and a load that returned no operation all end up here.
    if (!operation) {
        // Left invalid, so the next refresh tries again.
        kernel::Debug::LogError("#Fog# scene with name " + name + " has not been found");
        _currentFogLoaded = platform::engine::Scene();
        co_return;
    }
    co_await operation;
    // The handle is looked up only after the load was awaited, by the same name that started it.
    _currentFogLoaded = app->Scenes().GetSceneByName(name);
}

} // namespace scene

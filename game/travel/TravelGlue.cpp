/*
 * Carries out a journey to a new city: one service changes the scene, and the listener handles
 * what surrounds the change. OnTravelStarted pauses the game and stops the music; OnTravelFinished
 * grants the first truck, restarts the music and refreshes the district unlock views. Optional
 * services are tested before use, while the game system and the generators are required by the
 * listener and used unchecked.
 */
#include "game/travel/TravelGlue.h"

#include "game/GameSystem.h"
#include "game/districts/IDistrictView.h"
#include "game/generators/IGeneratorController.h"
#include "game/generators/IGeneratorsSystem.h"
#include "kernel/Kernel.h"
#include "kernel/KernelSettings.h"
#include "kernel/assertions/Debug.h"
#include "kernel/audio/IMusicService.h"
#include "platform/di/Container.h"
#include "platform/engine/Await.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "ui/FireUISystem.h"

namespace game {

using platform::di::Need;

platform::di::NeedList TravelSceneChangerService::Needs()
{
    return {Need::Optional<ui::FireUISystem>(), Need::Optional<kernel::Kernel>(), Need::Optional<GameSystem>()};
}

void TravelSceneChangerService::Inject(platform::di::Container& container)
{
    _uiSystem = container.TryResolve<ui::FireUISystem>();
    _kernel = container.TryResolve<kernel::Kernel>();
    _gameSystem = container.TryResolve<GameSystem>();
}

platform::engine::Task<void> TravelSceneChangerService::TravelToCityScene()
{
    // The local copy keeps the kernel alive while the coroutine is suspended in the wait loop.
    auto kernel = _kernel;
    // A missing kernel, missing settings or an unknown scene name all end as null, so the one test
    // below covers them and the kernel can be used freely after it.
    auto scene = kernel && kernel->settings() ? kernel->settings()->GetSceneByName(SCENE_NAME) : nullptr;
    if (!scene) {
        platform::engine::Log::Error(std::string("#Travel# The kernel has no scene record \"") + SCENE_NAME +
                                     "\"; the journey ends in the city it started from.");
        // Lifts the pause set by OnTravelStarted; without this the player would return to a city
        // that stands still.
        if (_gameSystem) _gameSystem->Resume();
        co_return;
    }
    ui::LoadingScreen* screen = _uiSystem ? _uiSystem->prestigeLoadingScreen.get() : nullptr;
    // Without the interface's own screen the kernel's covers the change (the interface said so once).
    if (!screen && !kernel->settings()->defaultLoadingScreenName.empty())
        if (auto* object = platform::engine::GameObject::Find(kernel->settings()->defaultLoadingScreenName))
            screen = object->GetComponent<ui::LoadingScreen>();
    // The screen can still be null here, when neither the interface nor the named object supplies
    // one.
    kernel->EnterScene(scene, screen);
    // The wait comes before the test, so at least one end of frame passes even if the change is
    // already over.
    do {
        co_await platform::engine::WaitForEndOfFrame{};
    } while (kernel->changingMainScene());
}

platform::di::NeedList TravelEventsListener::Needs()
{
    return {Need::Of<GameSystem>(), Need::Optional<kernel::IMusicService>(), Need::Of<generators::IGeneratorsSystem>(),
            Need::Optional<districts::IDistrictsUnlockViewService>()};
}

void TravelEventsListener::Inject(platform::di::Container& container)
{
    _gameSystem = container.Resolve<GameSystem>();
    _musicService = container.TryResolve<kernel::IMusicService>();
    _generatorsSystem = container.Resolve<generators::IGeneratorsSystem>();
    _districtsUnlockViewService = container.TryResolve<districts::IDistrictsUnlockViewService>();
}

platform::engine::Task<void> TravelEventsListener::OnTravelStarted()
{
    _gameSystem->Pause();
    if (_musicService) _musicService->StopMusic();
    co_return;
}

platform::engine::Task<void> TravelEventsListener::OnTravelFinished()
{
    // The new city starts with its first truck, which the reset took back to level 0.
    if (auto truck = _generatorsSystem->Find(FIRST_TRUCK)) {
        // Only a truck at level 0 is raised; one already at level 1 or above stays as it is, so
        // the gift is not added to existing progress.
        if (truck->Level() == 0) truck->LevelUpFree();
    } else {
        // A missing truck is only logged; the music and the district views below are still
        // handled.
        kernel::Debug::LogError(std::string("#Travel# No generator ") + FIRST_TRUCK + " to give the new city's first truck.");
    }
    if (_musicService) _musicService->PlayMusic();
    if (_districtsUnlockViewService) _districtsUnlockViewService->Refresh();
    co_return;
}

} // namespace game

#pragma once

#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"
#include "scene/PausingTravelService.h"

namespace scene {

// The travel module; until the journey is built the travel only pauses the game.
class TravelModuleInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.BindInterfacesAndSelfTo<PausingTravelService>().AsSingle();
    }
};

} // namespace scene

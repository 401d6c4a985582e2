#pragma once

#include "game/travel/TravelGlue.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace game {

// The travel module's two ports: the change of scene and what the game does around it.
class TravelGameInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.Bind<scene::ITravelSceneChangerService>().To<TravelSceneChangerService>().AsSingle();
        container.Bind<scene::ITravelEventsListener>().To<TravelEventsListener>().AsSingle();
    }
};

} // namespace game

#pragma once

#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"
#include "scene/TravelService.h"

namespace scene {

// The travel module: the journey runs the game's travel ports (bound by the game's travel installer).
class TravelModuleInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.BindInterfacesAndSelfTo<TravelService>().AsSingle();
    }
};

} // namespace scene

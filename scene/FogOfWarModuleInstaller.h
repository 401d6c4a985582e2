/*
 * Binds the fog interface to its empty implementation as a single, so code that asks for the
 * interface names no concrete class.
 */
#pragma once

#include "scene/EmptyCityServices.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace scene {

// The fog over locked districts.
class FogOfWarModuleInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.Bind<IFogOfWarService>().To<EmptyFogOfWarService>().AsSingle();
    }
};

} // namespace scene

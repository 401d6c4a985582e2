#pragma once

#include "game/buildings/BuildingsModuleInstaller.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace scene {

// Installs the buildings module.
class BuildingsGameInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.Install<game::BuildingsModuleInstaller>();
    }
};

} // namespace scene

#pragma once

#include "game/districts/DistrictsModuleInstaller.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace scene {

// Installs the districts module; the district views, pools and listeners come with the district scenes.
class DistrictsGameInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.Install<game::DistrictsModuleInstaller>();
    }
};

} // namespace scene

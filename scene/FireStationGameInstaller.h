/*
 * Hands the container straight to the fire stations module and adds no scene bindings, unlike the
 * buildings and districts installers.
 */
#pragma once

#include "game/stations/FireStationModuleInstaller.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace scene {

// Installs the fire stations module.
class FireStationGameInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.Install<game::stations::FireStationModuleInstaller>();
    }
};

} // namespace scene

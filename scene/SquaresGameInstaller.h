#pragma once

#include "game/squares/SquaresModuleInstaller.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace scene {

// Installs the squares module.
class SquaresGameInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.Install<game::SquaresModuleInstaller>();
    }
};

} // namespace scene

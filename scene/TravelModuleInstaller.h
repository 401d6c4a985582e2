#pragma once

#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace scene {

// The travel module; the journey needs prestige, which this build does not offer yet.
class TravelModuleInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        (void)container;
    }
};

} // namespace scene

#pragma once

#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace game {

// The travel glue's ports; a journey to a new city needs prestige, which this build does not offer yet.
class TravelGameInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        (void)container;
    }
};

} // namespace game

#pragma once

#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace game {

// The time-away simulation; nothing runs in a city without districts, so nothing is bound yet.
class AwayGameInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        (void)container;
    }
};

} // namespace game

#pragma once

#include "platform/di/IInstaller.h"

namespace game {

// The time away: the module's measuring service, then the game's clock port, simulators and payer.
class AwayGameInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace game

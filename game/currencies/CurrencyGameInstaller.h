#pragma once

#include "platform/di/IInstaller.h"

namespace game::currencies {

// Installs the currencies module, then the game's ports: the listener, one persistence slot per
// controller, the collect pool and money per second.
class CurrencyGameInstaller : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace game::currencies

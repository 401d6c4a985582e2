#pragma once

#include "platform/di/IInstaller.h"

namespace game::premium {

// Installs the premium module, then the game's listener and the creator of the spend call, made at
// once so it registers with the call factory at start.
class PremiumCurrencyGameInstaller : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace game::premium

#pragma once

#include "platform/di/IInstaller.h"

namespace game::premium {

// The premium module: its statistic port and the gems controller.
class PremiumCurrencyModuleInstaller : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace game::premium

#pragma once

#include "platform/di/IInstaller.h"

namespace game::currencies {

// The currencies module: the service, the statistic port, the collect service, the converter and the
// three controllers under their ids.
class CurrencyModuleInstaller : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace game::currencies

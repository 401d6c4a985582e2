#pragma once

#include "platform/di/IInstaller.h"

namespace game {

// The globals module: IGlobalsService answered by GlobalsService. Its static-data port is bound elsewhere.
class GlobalsModuleInstaller : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace game

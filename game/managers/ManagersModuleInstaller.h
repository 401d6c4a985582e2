#pragma once

#include "platform/di/IInstaller.h"

namespace game::managers {

// The managers module: ManagersService as the one IManagerService. The game binds the static-data port
// and the listener.
class ManagersModuleInstaller : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace game::managers

#pragma once

#include "platform/di/IInstaller.h"

namespace game::resources {

// The container module, with water containers pouring through a WaterTransferSubController, and the
// one resources system and factory.
class ResourcesModuleInstaller : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace game::resources

#pragma once

#include "coresystems/rules/BuildingsController.h"
#include "platform/di/MonoInstaller.h"

#include <memory>

namespace coresystems {

// The generic building system: the factory of building entities (template and record in), the shared
// building rules the installer owns, and the building system.
class DIBuildingInstaller : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;

    // Made with the installer, so every container it installs shares the same rules.
    std::shared_ptr<ornavik::buildings::BuildingsController> _buildings =
        std::make_shared<ornavik::buildings::BuildingsController>();
};

} // namespace coresystems

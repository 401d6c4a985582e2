#pragma once

#include "platform/di/MonoInstaller.h"

namespace server::core::game::base {

// The warehouse ports of the framework's base layer (character, building, inventory, item, player,
// progress), each a single. The base layer has no warehouses of its own, so each port hands out the
// working warehouse of its kind; a scene places either this installer or the working warehouses
// installer, never both (the ports would be bound twice).
class DIWarehousesInstaller : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace server::core::game::base

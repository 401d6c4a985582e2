#pragma once

#include "platform/di/MonoInstaller.h"

namespace server::core {

// The working warehouses of the base game: each warehouse class a single made as the container starts,
// and its IWarehouse port handing out that same instance.
class DIWarehousesInstaller : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace server::core

#pragma once

#include "platform/di/MonoInstaller.h"

namespace coresystems {

// Seasons: the factories of seasons and season rewards, their warehouses (each under its port and its
// own type, one single) and the season system.
class DISeasonsInstaller : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace coresystems

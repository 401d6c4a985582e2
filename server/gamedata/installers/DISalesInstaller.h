#pragma once

#include "platform/di/MonoInstaller.h"

namespace server::gamedata {

// The incremental sales: their warehouse (under its port and its own type, one single) and the factory
// of sale entities.
class DISalesInstaller : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace server::gamedata

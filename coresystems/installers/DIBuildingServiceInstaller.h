#pragma once

#include "platform/di/MonoInstaller.h"

namespace coresystems {

// The building service calls: the creators of the eleven building calls, each made as the container
// starts so that it registers itself with the call factory.
class DIBuildingServiceInstaller : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace coresystems

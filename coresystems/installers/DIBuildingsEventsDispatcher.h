#pragma once

#include "platform/di/MonoInstaller.h"

namespace coresystems {

// The buildings events dispatcher: one instance under its own type, initialised and ticked every frame
// by the container.
class DIBuildingsEventsDispatcher : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace coresystems

#pragma once

#include "platform/di/MonoInstaller.h"

namespace devtools::samples {

// Binds a walk system for the demo scene (the demo drives its own).
class WalkTestInstaller : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace devtools::samples

#pragma once

#include "kernel/assertions/AssertionSystemSettings.h"
#include "platform/di/MonoInstaller.h"

#include <memory>

namespace kernel {

// Development settings bound at start-up as instances. The server-call engine's test settings join it
// when that engine is wired in.
class DebugSettings : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;

    std::shared_ptr<AssertionSystemSettings> AssertionSystem = std::make_shared<AssertionSystemSettings>();
};

} // namespace kernel

#pragma once

#include "platform/di/MonoInstaller.h"

namespace kernel {

// Binds AssertionSystem under all its interfaces and itself as a single, constructed with the bound
// AssertionSystemSettings and IAnalyticsProvider.
class DiAssertionSystemInstaller : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace kernel

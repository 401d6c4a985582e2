/*
 * Registers the assertion system as one shared instance; neither constructor argument is bound
 * here, so other bindings have to supply both.
 */
#include "kernel/assertions/DiAssertionSystemInstaller.h"

#include "kernel/assertions/AssertionSystem.h"
#include "platform/di/Container.h"

namespace kernel {

void DiAssertionSystemInstaller::InstallBindings(platform::di::Container& container)
{
    container.BindInterfacesAndSelfTo<AssertionSystem>()
        .AsSingle()
        .WithConstructor<AssertionSystemSettings, server::analytics::IAnalyticsProvider>();
}

} // namespace kernel

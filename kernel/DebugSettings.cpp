/*
 * Binds the assertion settings, first replacing a cleared pointer with defaults so that the bound
 * instance is never null.
 */
#include "kernel/DebugSettings.h"

#include "platform/di/Container.h"

namespace kernel {

void DebugSettings::InstallBindings(platform::di::Container& container)
{
    if (!AssertionSystem) AssertionSystem = std::make_shared<AssertionSystemSettings>();
    container.Bind<AssertionSystemSettings>().FromInstance(AssertionSystem);
}

} // namespace kernel

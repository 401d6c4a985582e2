#include "kernel/RegisterTypes.h"

#include "kernel/assertions/DiAssertionSystemInstaller.h"
#include "kernel/fsm/Fsm.h"
#include "kernel/json/DIJsonInstaller.h"
#include "platform/di/RegisterDiTypes.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/fsm/StateMachineComponent.h"

namespace kernel {
void RegisterTypes(platform::engine::TypeRegistry& registry)
{
    platform::di::RegisterDiTypes(registry);
    platform::fsm::RegisterFsmTypes(registry);
    registry.RegisterComponent<Fsm>("Fsm");
    registry.RegisterComponent<DiAssertionSystemInstaller>("DiAssertionSystemInstaller");
    registry.RegisterComponent<DIJsonInstaller>("DIJsonInstaller");
}
}

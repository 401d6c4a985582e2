/*
 * Gathers the type registrations of the dependency injection, state machine and pathfinding
 * libraries, the kernel and its audio part into one call on a shared registry. The platform groups
 * go first, then the kernel's own types, with RegisterKernelTypes and RegisterAudioTypes called
 * for their groups.
 */
#include "kernel/RegisterTypes.h"

#include "kernel/assertions/DiAssertionSystemInstaller.h"
#include "kernel/audio/RegisterAudioTypes.h"
#include "kernel/fsm/AsyncLoadedFsm.h"
#include "kernel/fsm/Fsm.h"
#include "kernel/json/DIJsonInstaller.h"
#include "kernel/KernelTypes.h"
#include "kernel/SettingsAsset.h"
#include "kernel/utils/ColorLibrary.h"
#include "kernel/utils/RotateTargetByTouch.h"
#include "kernel/pools/ObjectPool.h"
#include "kernel/utils/AnimationChildManagement.h"
#include "kernel/utils/AnimationNodesNames.h"
#include "kernel/utils/AnimationStateInformer.h"
#include "platform/di/RegisterDiTypes.h"
#include "platform/engine/AnimatorStateBehaviour.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/fsm/StateMachineComponent.h"
#include "platform/pathfinding/RegisterPathfindingTypes.h"

namespace kernel {
void RegisterTypes(platform::engine::TypeRegistry& registry)
{
    platform::di::RegisterDiTypes(registry);
    platform::fsm::RegisterFsmTypes(registry);
    platform::pathfinding::RegisterPathfindingTypes(registry);
    registry.RegisterComponent<Fsm>("Fsm");
    registry.RegisterComponent<AsyncLoadedFsm>("AsyncLoadedFsm");
    registry.RegisterComponent<ObjectPool>("ObjectPool");
    registry.RegisterComponent<AnimationNodesNames>("AnimationNodesNames");
    registry.RegisterComponent<AnimationChildManagement>("AnimationChildManagement");
    // This type goes through a static function of AnimatorStateBehaviour that is not handed the
    // registry, unlike the registrations around it.
    platform::engine::AnimatorStateBehaviour::Register<AnimationStateInformer>("AnimationStateInformer");
    registry.RegisterComponent<DiAssertionSystemInstaller>("DiAssertionSystemInstaller");
    registry.RegisterComponent<DIJsonInstaller>("DIJsonInstaller");
    RegisterKernelTypes(registry);
    registry.RegisterComponent<RotateTargetByTouch>("RotateTargetByTouch");
    // ColorLibrary is registered as an asset and not as a component, so it needs the JSON reader
    // this helper adds.
    RegisterSettingsAsset<ColorLibrary>(registry, "ColorLibrary");
    RegisterAudioTypes(registry);
}
}

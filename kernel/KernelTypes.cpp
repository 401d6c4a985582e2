/*
 * Registers the kernel's settings, scene components and tasks with the engine's type registry,
 * each under a text name equal to its class name. Settings go through RegisterSettingsAsset, which
 * adds a JSON reader, while components go straight to the registry. The function holds no state of
 * its own and works only on the registry it is given; RegisterTypes calls it as one step of the
 * wider registration.
 */
#include "kernel/KernelTypes.h"

#include "kernel/DIKernelInstaller.h"
#include "kernel/DebugSettings.h"
#include "kernel/GameSettings.h"
#include "kernel/Kernel.h"
#include "kernel/KernelSettings.h"
#include "kernel/PersistentRoot.h"
#include "kernel/RestartManager.h"
#include "kernel/SceneController.h"
#include "kernel/SettingsAsset.h"
#include "kernel/messaging/DIMessageBusInstaller.h"
#include "kernel/tasks/Task.h"
#include "kernel/tasks/TaskCacheable.h"
#include "kernel/tasks/TaskEnableInactivityCheck.h"
#include "kernel/tasks/TaskEnterInitialScene.h"
#include "kernel/tasks/TaskEnterScene.h"
#include "kernel/tasks/TaskInitLocale.h"
#include "kernel/tasks/TaskManager.h"
#include "kernel/tasks/TaskManagerSettings.h"
#include "kernel/tasks/TaskRestart.h"
#include "kernel/tasks/TaskSetSceneContext.h"
#include "kernel/tasks/TaskStartKernel.h"
#include "kernel/tasks/TaskStopKernel.h"
#include "kernel/tasks/TaskStopWebCallEngine.h"
#include "kernel/tasks/TaskUnloadScene.h"
#include "kernel/tasks/TaskWait.h"
#include "platform/engine/TypeRegistry.h"

namespace kernel {

void RegisterKernelTypes(platform::engine::TypeRegistry& registry)
{
    // Each settings file is read into a fresh object and moved over the asset only when the whole
    // read succeeds, so a file that throws halfway leaves the asset as it was. The reader answers
    // true even then, so the failure shows only in the log.
    RegisterSettingsAsset<KernelSettings>(registry, "KernelSettings");
    RegisterSettingsAsset<GameSettings>(registry, "GameSettings");
    RegisterSettingsAsset<TaskManagerSettings>(registry, "TaskManagerSettings");

    // The name is a plain string that the compiler does not check against the template argument,
    // so a renamed class needs both changed if the two are to stay equal.
    registry.RegisterComponent<Kernel>("Kernel");
    registry.RegisterComponent<SceneController>("SceneController");
    registry.RegisterComponent<RestartManager>("RestartManager");
    registry.RegisterComponent<PersistentRoot>("PersistentRoot");
    registry.RegisterComponent<DIKernelInstaller>("DIKernelInstaller");
    registry.RegisterComponent<DIMessageBusInstaller>("DIMessageBusInstaller");
    registry.RegisterComponent<DebugSettings>("DebugSettings");

    registry.RegisterComponent<TaskManager>("TaskManager");
    registry.RegisterComponent<Task>("Task");
    registry.RegisterComponent<TaskCacheable>("TaskCacheable");
    registry.RegisterComponent<TaskStartKernel>("TaskStartKernel");
    registry.RegisterComponent<TaskStopKernel>("TaskStopKernel");
    registry.RegisterComponent<TaskEnterInitialScene>("TaskEnterInitialScene");
    registry.RegisterComponent<TaskEnterScene>("TaskEnterScene");
    registry.RegisterComponent<TaskUnloadScene>("TaskUnloadScene");
    registry.RegisterComponent<TaskWait>("TaskWait");
    registry.RegisterComponent<TaskRestart>("TaskRestart");
    registry.RegisterComponent<TaskEnableInactivityCheck>("TaskEnableInactivityCheck");
    registry.RegisterComponent<TaskSetSceneContext>("TaskSetSceneContext");
    registry.RegisterComponent<TaskStopWebCallEngine>("TaskStopWebCallEngine");
    registry.RegisterComponent<TaskInitLocale>("TaskInitLocale");
}

} // namespace kernel

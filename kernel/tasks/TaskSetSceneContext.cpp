/*
 * Passes the scene context behind its handle to the injection system, then completes.
 */
#include "kernel/tasks/TaskSetSceneContext.h"

#include "kernel/InjectionSystem.h"

namespace kernel {

void TaskSetSceneContext::DoStart()
{
    InjectionSystem::UpdateContext(sceneContext.get());
    Complete();
}

} // namespace kernel

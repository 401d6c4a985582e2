/*
 * Completes the task whether or not there is a UISystem to initialise; a missing one is only
 * logged.
 */
#include "ui/framework/TaskInitializeUi.h"

#include "platform/engine/Log.h"

namespace ui {

void TaskInitializeUi::DoStart()
{
    if (UISystem* system = _uiSystem.get()) system->Initialize();
    else platform::engine::Log::Error("#UI# TaskInitializeUi " + name() + " has no _uiSystem; nothing is initialised.");
    Complete();
}

} // namespace ui

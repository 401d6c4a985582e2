/*
 * Hands the container the module set in the scene data; with none set it logs an error and binds
 * nothing, which ButtonRepeatable's optional need allows for.
 */
#include "ui/framework/DIInputModuleInstaller.h"

#include "platform/di/Container.h"
#include "platform/engine/Log.h"

namespace ui {

void DIInputModuleInstaller::InstallBindings(platform::di::Container& container)
{
    if (FilteredInputModule* module = _inputModule.get()) container.Bind<FilteredInputModule>().FromInstance(module);
    else platform::engine::Log::Error("DIInputModuleInstaller._inputModule is not set; no input module is bound.");
}

} // namespace ui

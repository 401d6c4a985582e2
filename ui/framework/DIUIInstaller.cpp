/*
 * Binds the menu stack that already exists instead of having the container create one; an empty
 * handle leaves it unbound and logs an error.
 */
#include "ui/framework/DIUIInstaller.h"

#include "platform/di/Container.h"
#include "platform/engine/Log.h"

namespace ui {

void DIUIInstaller::InstallBindings(platform::di::Container& container)
{
    if (UISystem* system = _uiSystem.get()) container.BindInterfacesAndSelfTo<UISystem>().FromInstance(system);
    else platform::engine::Log::Error("DIUIInstaller._uiSystem is not set; no menu stack is bound.");
}

} // namespace ui

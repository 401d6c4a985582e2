#include "game/select/SelectGameInstaller.h"

#include "platform/di/Container.h"
#include "scene/SelectModuleInstaller.h"

namespace game {

void SelectGameInstaller::InstallBindings(platform::di::Container& container)
{
    container.Install<scene::SelectModuleInstaller>();
    container.Bind<ISelectSettings>().FromInstance(&_settings);
}

} // namespace game

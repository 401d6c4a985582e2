/*
 * Adds the game's side of tap selection to the scene module; _settings is bound by address, so
 * this installer must outlive whatever uses ISelectSettings.
 */
#include "game/select/SelectGameInstaller.h"

#include "platform/di/Container.h"
#include "game/select/SelectEventsListener.h"
#include "scene/SelectModuleInstaller.h"

namespace game {

void SelectGameInstaller::InstallBindings(platform::di::Container& container)
{
    container.Install<scene::SelectModuleInstaller>();
    container.Bind<ISelectSettings>().FromInstance(&_settings);
    container.Bind<scene::ISelectCameraService>().To<SelectCameraService>().AsSingle();
    container.Bind<scene::ISelectEventsListener>().To<SelectEventsListener>().AsSingle();
}

} // namespace game

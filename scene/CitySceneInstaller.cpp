/*
 * Binds the workers interface to the empty implementation, whose Initialize and Dispose do
 * nothing.
 */
#include "scene/CitySceneInstaller.h"

#include "platform/di/Container.h"
#include "scene/EmptyCityServices.h"

namespace scene {

void CitySceneInstaller::InstallBindings(platform::di::Container& container)
{
    container.Bind<IWorkersSystem>().To<EmptyWorkersSystem>().AsSingle();
}

} // namespace scene

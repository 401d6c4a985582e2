#include "meta/TutorialsSceneInstaller.h"

#include "meta/FireTutorialsHelper.h"
#include "meta/ITutorialProgressService.h"
#include "meta/ITutorialsService.h"
#include "platform/di/Container.h"

namespace meta {

void TutorialsSceneInstaller::InstallBindings(platform::di::Container& container)
{
    container.Bind<ITutorialsService>().To<NoTutorialsService>().AsSingle();
    container.Bind<FireTutorialsHelper>().AsSingle();
    container.Bind<ITutorialProgressService>().To<TutorialProgressService>().AsSingle();
}

} // namespace meta

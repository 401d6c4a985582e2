#include "ui/FireUIInstaller.h"

#include "platform/di/Container.h"
#include "ui/FireUISystem.h"
#include "ui/SquareMenuController.h"
#include "ui/StatisticsScreens.h"
#include "ui/WelcomeBackMenuController.h"

namespace ui {

void FireUIInstaller::InstallBindings(platform::di::Container& container)
{
    // Made and injected by the container (an instance binding would never be injected, leaving the
    // screens it hands services to without them).
    container.Bind<FireUISystem>().AsSingle().WithArguments(uiFlow, prestigeLoadingScreen);
    container.Bind<meta::statistics::IStatisticsScreens>().To<StatisticsScreens>().AsSingle();
    container.Bind<WelcomeBackMenuController>().AsSingle();
    container.Bind<SquareMenuController>().AsSingle();
}

} // namespace ui

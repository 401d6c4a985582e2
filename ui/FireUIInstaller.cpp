#include "ui/FireUIInstaller.h"

#include "platform/di/Container.h"
#include "ui/FireUISystem.h"
#include "ui/SquareMenuController.h"
#include "ui/StatisticsScreens.h"
#include "ui/WelcomeBackMenuController.h"

namespace ui {

void FireUIInstaller::InstallBindings(platform::di::Container& container)
{
    auto system = std::make_shared<FireUISystem>();
    system->uiFlowHost = uiFlow;
    system->prestigeLoadingScreen = prestigeLoadingScreen;
    container.Bind<FireUISystem>().FromInstance(system);
    container.Bind<meta::statistics::IStatisticsScreens>().To<StatisticsScreens>().AsSingle();
    container.Bind<WelcomeBackMenuController>().AsSingle();
    container.Bind<SquareMenuController>().AsSingle();
}

} // namespace ui

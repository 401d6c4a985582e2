#include "ui/FireUIInstaller.h"

#include "platform/di/Container.h"
#include "ui/FireUISystem.h"
#include "ui/StatisticsScreens.h"

namespace ui {

void FireUIInstaller::InstallBindings(platform::di::Container& container)
{
    container.Bind<FireUISystem>().AsSingle();
    container.Bind<meta::statistics::IStatisticsScreens>().To<StatisticsScreens>().AsSingle();
}

} // namespace ui

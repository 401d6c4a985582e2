/*
 * Binds what the game scene's tutorials need: a settings provider, the controller factory, the
 * default runner and the helper. The provider used here lists no tutorials.
 */
#include "meta/TutorialsSceneInstaller.h"

#include "meta/FireTutorialsHelper.h"
#include "meta/tutorials/DefaultTutorialGameInstaller.h"
#include "meta/tutorials/ITutorialSettingsProvider.h"
#include "meta/tutorials/TutorialControllerFactory.h"
#include "platform/di/Container.h"

namespace meta {

namespace {

// No tutorial is configured in the scene yet.
class NoTutorialSettings final : public tutorials::Secondary::ITutorialSettingsProvider {
public:
    // An empty list, not null, so a caller can loop over it without a check.
    std::vector<tutorials::Secondary::ITutorialSetting*> GetTutorials() override { return {}; }
};

} // namespace

void TutorialsSceneInstaller::InstallBindings(platform::di::Container& container)
{
    container.Bind<tutorials::Secondary::ITutorialSettingsProvider>().To<NoTutorialSettings>().AsSingle();
    container.Bind<tutorials::TutorialControllerFactory>().AsSingle();
    // The installer is only needed while Install runs, so a local object is enough.
    tutorials::DefaultTutorialGameInstaller runner;
    container.Install(runner);
    container.Bind<FireTutorialsHelper>().AsSingle();
}

} // namespace meta

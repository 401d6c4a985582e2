/*
 * Wires the tutorials of the game scene into the dependency container and lets the running
 * controllers go when the scene is destroyed. InstallBindings installs the general tutorial module
 * first, then adds the pointer services, progress, settings, starter and controller factory. It
 * also keeps a weak reference to the container, through which OnDestroy later finds the tutorial
 * runner.
 */
#include "meta/tutorials/game/TutorialGameInstaller.h"

#include "meta/tutorials/TutorialModuleInstaller.h"
#include "meta/tutorials/TutorialsService.h"
#include "meta/tutorials/game/FireTutorialAnalyticsService.h"
#include "meta/tutorials/game/FireTutorialControllerFactory.h"
#include "meta/tutorials/game/FireTutorialEventsListener.h"
#include "meta/tutorials/game/FireTutorialProgressService.h"
#include "meta/tutorials/game/FireTutorialsHelper.h"
#include "meta/tutorials/pointers/PointerServices.h"
#include "platform/di/Container.h"

namespace meta::tutorials {

namespace {

// Without a settings component in the scene no tutorial is configured.
class NoTutorialSettings final : public Secondary::ITutorialSettingsProvider {
public:
    // An empty list stands for a scene without tutorials, so code that asks for the provider still
    // gets one.
    std::vector<Secondary::ITutorialSetting*> GetTutorials() override { return {}; }
};

} // namespace

void TutorialGameInstaller::OnDestroy()
{
    // The container may already be gone, or hold no runner of this concrete type; the cast then
    // gives null and nothing is released.
    auto container = _container.lock();
    auto runner = container ? container->TryResolve<Primary::ITutorialsService>() : nullptr;
    if (auto* service = dynamic_cast<Primary::TutorialsService*>(runner.get())) service->ReleaseControllers();
}

void TutorialGameInstaller::InstallBindings(platform::di::Container& container)
{
    // Held weakly so that the installer does not keep the container alive.
    _container = container.weak_from_this();
    TutorialModuleInstaller module;
    container.Install(module);
    container.Bind<IScreenPointerService>().FromInstance(
        std::static_pointer_cast<IScreenPointerService>(std::make_shared<ScreenPointerService>(_screenPointer.get())));
    container.Bind<IWorldPointerService>().FromInstance(
        std::static_pointer_cast<IWorldPointerService>(std::make_shared<WorldPointerService>(_worldPointer.get())));
    if (TutorialSettings* settings = _tutorialSettings.get()) container.Bind<TutorialSettings>().FromInstance(settings);
    container.Bind<FireTutorialAnalyticsService>().AsSingle();
    container.BindInterfacesAndSelfTo<FireTutorialEventsListener>().AsSingle();
    container.BindInterfacesAndSelfTo<FireTutorialProgressService>().AsSingle();
    // Resolves to the component bound above, so this test must agree with the one that guards that
    // binding.
    if (_tutorialSettings) container.Bind<Secondary::ITutorialSettingsProvider>().ToResolve<TutorialSettings>();
    else container.Bind<Secondary::ITutorialSettingsProvider>().To<NoTutorialSettings>().AsSingle();
    container.Bind<FireTutorialsHelper>().AsSingle();
    container.Bind<TutorialControllerFactory>().To<FireTutorialControllerFactory>().AsSingle();
}

} // namespace meta::tutorials

/*
 * Ties the module's component types to string names in the engine's type registry, so that they
 * can be found by name: tutorials, effects, notifications, installers and video ads. In each
 * RegisterComponent call the name is the class name without its namespace. Tutorial actions and
 * statistics types are registered by helpers that take no registry, and the ad settings go through
 * a kernel helper that does take it.
 */
#include "meta/ExplosionTrigger.h"
#include "meta/debug/CheatsInstaller.h"
#include "meta/effects/AnimationEffects.h"
#include "meta/notifications/FlameWardsNotificationGenerator.h"
#include "meta/purchases/DIGachaInstaller.h"
#include "meta/RegisterTypes.h"
#include "meta/statistics/RegisterStatisticsJsonTypes.h"
#include "meta/tutorials/actions/TutorialFlowActions.h"
#include "meta/tutorials/game/FireTutorialView.h"
#include "meta/tutorials/game/TutorialGameInstaller.h"
#include "meta/tutorials/game/TutorialSettings.h"
#include "meta/tutorials/pointers/ScreenPointer.h"
#include "meta/tutorials/pointers/WorldPointer.h"
#include "meta/coretutorials/DITutorialControllersInstaller.h"
#include "meta/coretutorials/TutorialActions.h"
#include "meta/coretutorials/TutorialController.h"
#include "meta/coretutorials/TutorialTasks.h"
#include "kernel/SettingsAsset.h"
#include "meta/video/AdNetworkSettings.h"
#include "meta/video/AdNetworkVideoProvider.h"
#include "meta/video/DIVideoAdInstaller.h"
#include "meta/video/TaskInitVideoAds.h"
#include "meta/video/TaskPreloadVideoAd.h"
#include "meta/video/VideoAdSystem.h"
#include "platform/engine/TypeRegistry.h"

namespace meta {
void RegisterTypes(platform::engine::TypeRegistry& registry)
{
    (void)registry;
    // The name is a literal of its own, not derived from the type: renaming the class leaves the
    // registered name unchanged, and changing the literal breaks whatever looks the type up by the
    // old one.
    registry.RegisterComponent<coretutorials::TutorialController>("TutorialController");
    registry.RegisterComponent<coretutorials::DITutorialControllersInstaller>("DITutorialControllersInstaller");
    registry.RegisterComponent<coretutorials::TaskInitTutorial>("TaskInitTutorial");
    registry.RegisterComponent<coretutorials::TaskStopAllTutorials>("TaskStopAllTutorials");
    // This call and the next get no registry, so what they record is kept outside the one passed
    // in. Calling RegisterTypes again with a fresh registry runs them again.
    coretutorials::RegisterTutorialActions();
    tutorials::RegisterFireTutorialActions();
    registry.RegisterComponent<tutorials::ScreenPointer>("ScreenPointer");
    registry.RegisterComponent<tutorials::WorldPointer>("WorldPointer");
    registry.RegisterComponent<tutorials::FireTutorialView>("FireTutorialView");
    registry.RegisterComponent<tutorials::TutorialSettings>("TutorialSettings");
    registry.RegisterComponent<tutorials::TutorialGameInstaller>("TutorialGameInstaller");
    registry.RegisterComponent<ExplosionTrigger>("ExplosionTrigger");
    registry.RegisterComponent<FlameWardsNotificationGenerator>("FlameWardsNotificationGenerator");
    registry.RegisterComponent<CheatsInstaller>("CheatsInstaller");
    registry.RegisterComponent<DIGachaInstaller>("DIGachaInstaller");
    registry.RegisterComponent<DIInGameSystemInstaller>("DIInGameSystemInstaller");
    registry.RegisterComponent<AnimationEffects>("AnimationEffects");
    registry.RegisterComponent<ParticlePlayer>("ParticlePlayer");
    // Takes no registry either, like the tutorial actions above.
    statistics::RegisterStatisticsJsonTypes();
    registry.RegisterComponent<video::VideoAdSystem>("VideoAdSystem");
    registry.RegisterComponent<video::AdNetworkVideoProvider>("AdNetworkVideoProvider");
    registry.RegisterComponent<video::DIVideoAdInstaller>("DIVideoAdInstaller");
    registry.RegisterComponent<video::TaskInitVideoAds>("TaskInitVideoAds");
    registry.RegisterComponent<video::TaskPreloadVideoAd>("TaskPreloadVideoAd");
    // Settings are registered through the kernel's template, which receives the registry and the
    // name, not through RegisterComponent.
    kernel::RegisterSettingsAsset<video::AdNetworkSettings>(registry, "AdNetworkSettings");
}
}

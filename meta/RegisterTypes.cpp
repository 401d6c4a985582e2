#include "meta/ExplosionTrigger.h"
#include "meta/RegisterTypes.h"
#include "meta/statistics/RegisterStatisticsJsonTypes.h"
#include "meta/TutorialsSceneInstaller.h"
#include "meta/coretutorials/DITutorialControllersInstaller.h"
#include "meta/coretutorials/TutorialActions.h"
#include "meta/coretutorials/TutorialController.h"
#include "meta/coretutorials/TutorialTasks.h"
#include "platform/engine/TypeRegistry.h"

namespace meta {
void RegisterTypes(platform::engine::TypeRegistry& registry)
{
    (void)registry;
    registry.RegisterComponent<TutorialsSceneInstaller>("TutorialsSceneInstaller");
    registry.RegisterComponent<coretutorials::TutorialController>("TutorialController");
    registry.RegisterComponent<coretutorials::DITutorialControllersInstaller>("DITutorialControllersInstaller");
    registry.RegisterComponent<coretutorials::TaskInitTutorial>("TaskInitTutorial");
    registry.RegisterComponent<coretutorials::TaskStopAllTutorials>("TaskStopAllTutorials");
    coretutorials::RegisterTutorialActions();
    registry.RegisterComponent<ExplosionTrigger>("ExplosionTrigger");
    statistics::RegisterStatisticsJsonTypes();
}
}

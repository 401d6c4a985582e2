#include "meta/ExplosionTrigger.h"
#include "meta/RegisterTypes.h"
#include "meta/statistics/RegisterStatisticsJsonTypes.h"
#include "meta/TutorialsSceneInstaller.h"
#include "platform/engine/TypeRegistry.h"

namespace meta {
void RegisterTypes(platform::engine::TypeRegistry& registry)
{
    (void)registry;
    registry.RegisterComponent<TutorialsSceneInstaller>("TutorialsSceneInstaller");
    registry.RegisterComponent<ExplosionTrigger>("ExplosionTrigger");
    statistics::RegisterStatisticsJsonTypes();
}
}

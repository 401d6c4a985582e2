#include "scene/RegisterTypes.h"
#include "scene/CitySceneInstaller.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/fsm/FsmRuntime.h"
#include "scene/points/PointActions.h"
#include "scene/points/PointView.h"
#include "scene/traffic/Crossroad.h"
#include "scene/traffic/GetRandomPointFromRoad.h"
#include "scene/traffic/TrafficAreaController.h"
#include "scene/traffic/TrafficSettings.h"

namespace scene {
namespace {
template <class T>
void Action(platform::fsm::ActionRegistry& actions, const char* name)
{
    if (!actions.Contains(name)) actions.Register<T>(name);
}
} // namespace

void RegisterTypes(platform::engine::TypeRegistry& registry)
{
    (void)registry;
    registry.RegisterComponent<CitySceneInstaller>("CitySceneInstaller");
    registry.RegisterComponent<PointView>("PointView");
    registry.RegisterComponent<CameraPointView>("CameraPointView");
    registry.RegisterComponent<traffic::Crossroad>("Crossroad");
    registry.RegisterComponent<traffic::TrafficAreaController>("TrafficAreaController");
    registry.RegisterComponent<TrafficGameInstaller>("TrafficGameInstaller");
    auto& actions = platform::fsm::FsmRuntime::Current().Actions();
    Action<GetRandomPointFromRoad>(actions, "GetRandomPointFromRoad");
    Action<AssignPoint>(actions, "AssignPoint");
    Action<FreePoint>(actions, "FreePoint");
    Action<GetPointPositionAndRotation>(actions, "GetPointPositionAndRotation");
}
}

/*
 * Starts the car area and the people area of one district, both looked up by its index in the
 * traffic settings. The two are independent: a missing one is logged and the other is still tried.
 */
#include "scene/loading/DistrictTrafficSubController.h"

#include "game/districts/DistrictController.h"
#include "kernel/assertions/Debug.h"
#include "platform/di/Container.h"
#include "scene/traffic/ITrafficSettings.h"
#include "scene/traffic/TrafficAreaController.h"

namespace scene {

platform::di::NeedList DistrictTrafficSubController::Needs()
{
    // Optional, so without traffic settings both lookups give null and Initialize logs two errors.
    return {platform::di::Need::Optional<ITrafficSettings>()};
}

void DistrictTrafficSubController::Inject(platform::di::Container& container)
{
    _trafficSettings = container.TryResolve<ITrafficSettings>();
}

void DistrictTrafficSubController::Initialize()
{
    const int index = district->Index();
    // The id serves the messages only; the areas are found by index.
    const std::string& id = district->model->id;
    traffic::TrafficAreaController* cars = _trafficSettings ? _trafficSettings->GetCarTrafficController(index) : nullptr;
    if (cars) cars->Initialize();
    else kernel::Debug::LogError("#Traffic# " + id + " does not have vehicles traffic");
    traffic::TrafficAreaController* people = _trafficSettings ? _trafficSettings->GetPeopleTrafficController(index) : nullptr;
    if (people) people->Initialize();
    else kernel::Debug::LogError("#Traffic# " + id + " does not have people traffic");
}

} // namespace scene

/*
 * Turns a district index into the live traffic area that serves it and picks a random spot on one
 * of that area's roads. Settings keep one list of graph names for cars and one for people, and
 * both lookups share the same bounds-checked path. The state action takes the settings from the
 * container at injection, then does all its work on entry and finishes at once, reporting the
 * outcome through an event.
 */
#include <glm/gtc/quaternion.hpp>

#include "kernel/collections/CollectionExtensions.h"
#include "platform/di/Container.h"
#include "platform/engine/MathUtil.h"
#include "platform/engine/Random.h"
#include "scene/traffic/GetRandomPointFromRoad.h"
#include "scene/traffic/TrafficAreaController.h"
#include "scene/traffic/TrafficSettings.h"

namespace scene {

using traffic::TrafficAreaController;

namespace {
TrafficAreaController* Lookup(const std::vector<std::string>& names, int districtIndex)
{
    // With three names, indices 0 to 2 are accepted, while -1 and 3 give null.
    if (districtIndex < 0 || districtIndex >= static_cast<int>(names.size())) return nullptr;
    const std::string& name = names[static_cast<size_t>(districtIndex)];
    if (name.empty()) return nullptr;
    return TrafficAreaController::FindLive(name);
}
} // namespace

TrafficAreaController* TrafficSettings::GetCarTrafficController(int districtIndex) const
{
    return Lookup(vehiclesTrafficByDistrict, districtIndex);
}

TrafficAreaController* TrafficSettings::GetPeopleTrafficController(int districtIndex) const
{
    return Lookup(peopleTrafficByDistrict, districtIndex);
}

void TrafficGameInstaller::InstallBindings(platform::di::Container& container)
{
    container.Bind<ITrafficSettings>().FromInstance(std::static_pointer_cast<ITrafficSettings>(
        std::make_shared<TrafficSettings>(settings)));
}

// A straight blend along the lane: with x running from 0 to 8, r = 0.25 gives x = 2.
glm::vec3 GetRandomPointFromRoad::PointOnLane(const traffic::Lane& lane, float r)
{
    if (!lane.originOutNode || !lane.targetInNode) return glm::vec3(0.0f);
    return glm::mix(lane.originOutNode->position, lane.targetInNode->position, r);
}

void GetRandomPointFromRoad::Inject(platform::di::Container& container)
{
    _trafficSettings = container.TryResolve<ITrafficSettings>();
}

void GetRandomPointFromRoad::OnEnter()
{
    TrafficAreaController* area = nullptr;
    if (_trafficSettings) {
        area = roadType.As<RoadType>() == RoadType::Person
                   ? _trafficSettings->GetPeopleTrafficController(districtIndex.Get())
                   : _trafficSettings->GetCarTrafficController(districtIndex.Get());
    }
    const traffic::Crossroad* crossroad = nullptr;
    if (area) {
        usable_.clear();
        // Crossroads without outgoing connections are dropped before the draw, so a dead end can't
        // use up the single pick.
        for (const traffic::Crossroad* c : area->crossroads)
            if (!c->outConnections.empty()) usable_.push_back(c);
        if (auto pick = kernel::GetRandom(usable_)) crossroad = *pick;
    }
    const traffic::CrossroadsConnection* connection = nullptr;
    if (crossroad) {
        if (auto pick = kernel::GetRandom(crossroad->outConnections)) connection = pick;
    }
    // On this path the stored position and rotation keep their earlier values.
    if (!connection || !connection->lane.originOutNode || !connection->lane.targetInNode) {
        if (notFoundEvent.IsSet() && !notFoundEvent.Get().empty()) SendEvent(notFoundEvent.Get());
        Finish();
        return;
    }
    const float r = platform::engine::Random::Shared().Range(0.0f, 1.0f);
    const traffic::Lane& lane = connection->lane;
    storePosition.Set(PointOnLane(lane, r));
    // The rotation follows the lane's direction, so it is the same wherever on the lane the point
    // falls.
    storeRotation.Set(platform::engine::MathUtil::LookRotation(lane.direction));
    if (foundEvent.IsSet() && !foundEvent.Get().empty()) SendEvent(foundEvent.Get());
    Finish();
}

} // namespace scene

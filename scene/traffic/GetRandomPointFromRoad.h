#pragma once

#include <memory>
#include <vector>

#include "platform/fsm/FsmAction.h"
#include "platform/fsm/FsmParam.h"
#include "scene/traffic/ITrafficSettings.h"
#include "scene/traffic/Lane.h"

namespace scene {

namespace traffic {
class Crossroad;
}

// Picks a random place on a district's car or people roads: the centre line of a lane, facing the
// way it runs.
class GetRandomPointFromRoad : public platform::fsm::FsmAction {
public:
    enum class RoadType { Car = 0, Person = 1 };

    platform::fsm::IntParam districtIndex{this, "districtIndex"};
    platform::fsm::EnumParam roadType{this, "roadType", "RoadType", {{"Car", 0}, {"Person", 1}}};
    platform::fsm::Vector3Param storePosition{this, "storePosition", platform::fsm::kOutput};
    platform::fsm::QuaternionParam storeRotation{this, "storeRotation", platform::fsm::kOutput};
    platform::fsm::EventParam foundEvent{this, "foundEvent", platform::fsm::kOptional};
    platform::fsm::EventParam notFoundEvent{this, "notFoundEvent", platform::fsm::kOptional};

    std::shared_ptr<ITrafficSettings> _trafficSettings;

    // The point at r (0 to 1) from the lane's out node to its in node.
    static glm::vec3 PointOnLane(const traffic::Lane& lane, float r);

    void Inject(platform::di::Container& container) override;
    void OnEnter() override;

private:
    // Decoration walkers and cars ask for a new point all game long: the candidates' list is kept.
    std::vector<const traffic::Crossroad*> usable_;
};

} // namespace scene

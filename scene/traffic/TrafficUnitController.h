#pragma once

#include <glm/glm.hpp>

#include "scene/traffic/ITrafficUnitView.h"

namespace scene::traffic {

class TrafficAreaController;

// Road path requests of one unit, limited to one traffic area's graph.
class TrafficUnitController {
public:
    ITrafficUnitView* View = nullptr;

    void BindView(ITrafficUnitView* view) { View = view; }
    void UnbindView() { View = nullptr; }
    // The listener must outlive the request (or the request be cancelled first).
    void FindPath(const TrafficAreaController& trafficSystem, const glm::vec3& targetPoint,
                  Secondary::ITrafficPathEventsListener* listener);
    glm::vec3 FindNearestInPoint() const { return glm::vec3(0.0f); }
};

} // namespace scene::traffic

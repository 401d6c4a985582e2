#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace platform::pathfinding {
class PathRequester;
}

namespace scene::traffic {

// What a unit that asks for road paths offers.
class ITrafficUnitView {
public:
    virtual ~ITrafficUnitView() = default;
    virtual platform::pathfinding::PathRequester* Seeker() = 0;
    virtual glm::vec3 Position() const = 0;
};

namespace Secondary {
// Told how a road path request ended.
class ITrafficPathEventsListener {
public:
    virtual ~ITrafficPathEventsListener() = default;
    virtual void OnPathFound(const std::vector<glm::vec3>& path) = 0;
    virtual void OnPathNotFound(const glm::vec3& targetPoint) = 0;
};
} // namespace Secondary

} // namespace scene::traffic

#pragma once

#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform::engine {
class Transform;
}
namespace platform::pathfinding {
class PathRequester;
}

namespace scene {

// What the walking system needs of a moving unit.
class INavigationUnit {
public:
    virtual ~INavigationUnit() = default;
    virtual glm::vec3 Position() const = 0;
    virtual void SetPosition(const glm::vec3& position) = 0;
    virtual glm::quat Rotation() const = 0;
    virtual void SetRotation(const glm::quat& rotation) = 0;
    virtual float Speed() const = 0;
    virtual void SetSpeed(float speed) = 0;
    virtual float RotationSpeed() const = 0;
    virtual bool IsMoving() const = 0;
    virtual void SetIsMoving(bool moving) = 0;
    virtual platform::engine::Transform* Transform() const = 0;
    virtual platform::pathfinding::PathRequester* PathfindingSeeker() const = 0;
};

// What a walker reports to its unit.
class INavigationEventsListener {
public:
    virtual ~INavigationEventsListener() = default;
    virtual void OnNavigationCompleted() = 0;
    // The direction of the segment that begins.
    virtual void OnNavigationSegmentCompleted(const glm::vec3& directionNextPoint) = 0;
    virtual void OnNavigationError(const std::string& errorMessage) = 0;
};

} // namespace scene

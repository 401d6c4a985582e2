#pragma once

#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/PhysicsTypes.h"

namespace platform::engine {

// A box with its own orientation, in world space.
struct OrientedBox {
    glm::vec3 center{0.0f};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 halfExtents{0.5f};
};

struct Sphere {
    glm::vec3 center{0.0f};
    float radius = 0.5f;
};

// Where a ray enters a shape: distance along the ray, point and outward normal.
struct ShapeHit {
    float distance = 0.0f;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
};

// The shape tests behind ray casts, overlaps and body moves. A ray whose origin lies inside (or on
// the surface of) a shape does not hit it; only rays that enter from outside do.
class PhysicsGeometry {
public:
    static bool Contains(const OrientedBox& box, const glm::vec3& p);
    static bool Contains(const Sphere& sphere, const glm::vec3& p);
    static std::optional<ShapeHit> Raycast(const Ray& ray, const OrientedBox& box, float maxDistance);
    static std::optional<ShapeHit> Raycast(const Ray& ray, const Sphere& sphere, float maxDistance);
    static bool Overlaps(const Sphere& sphere, const OrientedBox& box);
    static bool Overlaps(const Sphere& a, const Sphere& b);
    // The axis-aligned bounds around the shape.
    static Bounds WorldBounds(const OrientedBox& box);
    static Bounds WorldBounds(const Sphere& sphere);
};

} // namespace platform::engine

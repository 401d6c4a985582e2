/*
 * Builds normalised rays and planes, intersects the two, and tests and grows axis-aligned bounds,
 * with fallbacks for directions and normals of zero length.
 */
#include "platform/engine/PhysicsTypes.h"

#include <cmath>

namespace platform::engine {

Ray::Ray(const glm::vec3& o, const glm::vec3& d) : origin(o)
{
    const float len = glm::length(d);
    direction = len > 0.0f ? d / len : glm::vec3(0.0f);
}

Plane::Plane(const glm::vec3& inNormal, const glm::vec3& inPoint)
{
    const float len = glm::length(inNormal);
    normal = len > 0.0f ? inNormal / len : glm::vec3(0, 1, 0);
    // Puts inPoint on the plane: normal (0, 1, 0) through (0, 2, 0) gives distance -2.
    distance = -glm::dot(normal, inPoint);
}

Plane::Plane(const glm::vec3& inNormal, float d)
{
    const float len = glm::length(inNormal);
    normal = len > 0.0f ? inNormal / len : glm::vec3(0, 1, 0);
    distance = d;
}

bool Plane::Raycast(const Ray& ray, float& enter) const
{
    // Putting origin + t * direction into the plane equation gives t = offset / along. From (0, 5,
    // 0) straight down to the plane y = 0, offset is -5 and along is -1, so enter is 5.
    const float along = glm::dot(ray.direction, normal);
    const float offset = -glm::dot(ray.origin, normal) - distance;
    if (std::abs(along) < 1e-7f) {
        enter = 0.0f;
        return false;
    }
    enter = offset / along;
    return enter > 0.0f;
}

bool Bounds::Contains(const glm::vec3& p) const
{
    const glm::vec3 lo = min();
    const glm::vec3 hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

// Boxes that merely touch count as intersecting.
bool Bounds::Intersects(const Bounds& other) const
{
    const glm::vec3 a0 = min(), a1 = max(), b0 = other.min(), b1 = other.max();
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

void Bounds::Encapsulate(const glm::vec3& p)
{
    // Both corners are taken before center changes, because min() and max() are derived from it.
    const glm::vec3 lo = glm::min(min(), p);
    const glm::vec3 hi = glm::max(max(), p);
    center = (lo + hi) * 0.5f;
    extents = (hi - lo) * 0.5f;
}

} // namespace platform::engine

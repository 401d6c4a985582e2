/*
 * Tests rays, points and overlaps against oriented boxes and spheres, and computes their
 * axis-aligned bounds. The box tests move the point or ray into the box's own frame, where the box
 * is axis-aligned around zero, and the ray cast turns the normal back to world space. Both ray
 * casts first ask Contains and give up when the origin is inside, so a returned distance belongs
 * to an entry from outside. No state is kept between calls.
 */
#include "platform/engine/PhysicsGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform::engine {

namespace {

// Widens the shapes in Contains, so an origin resting on a surface but slightly off by rounding
// still counts as inside, and a ray from there does not hit that shape.
constexpr float kSurfaceTolerance = 1e-5f;

glm::vec3 ToLocal(const OrientedBox& box, const glm::vec3& p)
{
    return glm::inverse(box.rotation) * (p - box.center);
}

} // namespace

bool PhysicsGeometry::Contains(const OrientedBox& box, const glm::vec3& p)
{
    const glm::vec3 l = ToLocal(box, p);
    const glm::vec3 h = box.halfExtents + glm::vec3(kSurfaceTolerance);
    return std::abs(l.x) <= h.x && std::abs(l.y) <= h.y && std::abs(l.z) <= h.z;
}

bool PhysicsGeometry::Contains(const Sphere& sphere, const glm::vec3& p)
{
    const float r = sphere.radius + kSurfaceTolerance;
    const glm::vec3 d = p - sphere.center;
    return glm::dot(d, d) <= r * r;
}

std::optional<ShapeHit> PhysicsGeometry::Raycast(const Ray& ray, const OrientedBox& box, float maxDistance)
{
    if (glm::dot(ray.direction, ray.direction) == 0.0f || Contains(box, ray.origin))
        return std::nullopt;
    // A unit rotation keeps lengths, so a distance found in the box's frame also holds along the
    // world ray.
    const glm::quat inv = glm::inverse(box.rotation);
    const glm::vec3 o = inv * (ray.origin - box.center);
    const glm::vec3 d = inv * ray.direction;
    const glm::vec3 h = box.halfExtents;

    // The ray is inside the box where its spans on the three axes overlap, from the latest entry
    // to the earliest exit. With half extents 1, origin (-3, 0, 0) and direction (1, 0, 0), x
    // gives 2 to 4 while y and z set no limit, so the hit is at 2 with normal (-1, 0, 0).
    float tEnter = -std::numeric_limits<float>::infinity();
    float tExit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        // The ray runs parallel to this pair of faces, and dividing could give infinity or NaN. It
        // misses if the origin lies outside them; otherwise this axis sets no limit.
        if (std::abs(d[axis]) < 1e-12f) {
            if (o[axis] < -h[axis] || o[axis] > h[axis])
                return std::nullopt;
            continue;
        }
        float t0 = (-h[axis] - o[axis]) / d[axis];
        float t1 = (h[axis] - o[axis]) / d[axis];
        // The face the ray meets first on this axis is the one facing against the direction.
        float sign = -1.0f;
        if (t0 > t1) {
            std::swap(t0, t1);
            sign = 1.0f;
        }
        if (t0 > tEnter) {
            tEnter = t0;
            enterAxis = axis;
            enterSign = sign;
        }
        tExit = std::min(tExit, t1);
        if (tEnter > tExit)
            return std::nullopt;
    }
    // A negative tEnter means the box lies behind the origin.
    if (enterAxis < 0 || tEnter < 0.0f || tEnter > maxDistance)
        return std::nullopt;
    glm::vec3 localNormal(0.0f);
    localNormal[enterAxis] = enterSign;
    ShapeHit hit;
    hit.distance = tEnter;
    hit.point = ray.origin + ray.direction * tEnter;
    hit.normal = glm::normalize(box.rotation * localNormal);
    return hit;
}

std::optional<ShapeHit> PhysicsGeometry::Raycast(const Ray& ray, const Sphere& sphere, float maxDistance)
{
    if (glm::dot(ray.direction, ray.direction) == 0.0f || Contains(sphere, ray.origin))
        return std::nullopt;
    const glm::vec3 m = ray.origin - sphere.center;
    const float b = glm::dot(m, ray.direction);
    const float c = glm::dot(m, m) - sphere.radius * sphere.radius;
    if (b > 0.0f)
        return std::nullopt; // outside and pointing away
    // Solves t*t + 2*b*t + c = 0, which relies on a unit direction. Origin (0, 0, -3), direction
    // (0, 0, 1) and radius 1 at zero give b = -3, c = 8 and disc = 1, so the nearer root is t = 2.
    const float disc = b * b - c;
    if (disc < 0.0f)
        return std::nullopt;
    const float t = -b - std::sqrt(disc);
    if (t < 0.0f || t > maxDistance)
        return std::nullopt;
    ShapeHit hit;
    hit.distance = t;
    hit.point = ray.origin + ray.direction * t;
    const glm::vec3 n = hit.point - sphere.center;
    // With a radius of 0 the hit can fall on the centre, which leaves no vector to normalise.
    hit.normal = glm::length(n) > 0.0f ? glm::normalize(n) : -ray.direction;
    return hit;
}

bool PhysicsGeometry::Overlaps(const Sphere& sphere, const OrientedBox& box)
{
    const glm::vec3 l = ToLocal(box, sphere.center);
    // The point of the box nearest to the sphere's centre. A centre inside the box clamps to
    // itself, so the distance is 0 and the shapes overlap.
    const glm::vec3 closest = glm::clamp(l, -box.halfExtents, box.halfExtents);
    const glm::vec3 d = l - closest;
    return glm::dot(d, d) <= sphere.radius * sphere.radius;
}

bool PhysicsGeometry::Overlaps(const Sphere& a, const Sphere& b)
{
    const glm::vec3 d = a.center - b.center;
    const float r = a.radius + b.radius;
    return glm::dot(d, d) <= r * r;
}

Bounds PhysicsGeometry::WorldBounds(const OrientedBox& box)
{
    const glm::mat3 r = glm::mat3_cast(box.rotation);
    glm::vec3 e(0.0f);
    // Column `axis` of r is that box axis in world space, and the sum of the absolute scaled
    // columns reaches the furthest corner. Half extents of 1 turned 45 degrees about z give about
    // (1.41, 1.41, 1).
    for (int axis = 0; axis < 3; ++axis)
        e += glm::abs(r[axis]) * box.halfExtents[axis];
    Bounds b;
    b.center = box.center;
    b.extents = e;
    return b;
}

Bounds PhysicsGeometry::WorldBounds(const Sphere& sphere)
{
    Bounds b;
    b.center = sphere.center;
    b.extents = glm::vec3(std::abs(sphere.radius));
    return b;
}

} // namespace platform::engine

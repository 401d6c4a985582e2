/*
 * Places box and sphere shapes in the world and hands their queries to PhysicsGeometry. Awake
 * registers a collider with the current application's physics. World shapes are rebuilt from the
 * transform on each query instead of being cached, so a moved or rescaled object needs no update
 * call here.
 */
#include "platform/engine/Collider.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/Transform.h"

namespace platform::engine {

namespace {

// Atomic, so colliders created on different threads still get distinct numbers.
std::atomic<uint64_t> nextColliderIndex{1};

} // namespace

Collider::Collider() : _creationIndex(nextColliderIndex++) {}

// A copy counts as a new creation and takes its own index. It also starts unregistered, so its own
// Awake registers it.
Collider::Collider(const Collider& other)
    : Component(other), _isTrigger(other._isTrigger), _creationIndex(nextColliderIndex++)
{
}

void Collider::Awake()
{
    // Keeps a repeated Awake from registering the same collider twice.
    if (_registered)
        return;
    if (Application* app = Application::TryCurrent()) {
        app->GetPhysics().Register(this);
        _registered = true;
    }
}

Rigidbody* Collider::attachedRigidbody() const
{
    return GetComponentInParent<Rigidbody>(true);
}

bool Collider::IsQueryable() const
{
    return gameObject() && isActiveAndEnabled();
}

OrientedBox BoxCollider::WorldBox() const
{
    OrientedBox box;
    const Transform* t = transform();
    if (!t) {
        box.center = _center;
        box.halfExtents = glm::abs(_size) * 0.5f;
        return box;
    }
    box.center = t->TransformPoint(_center);
    box.rotation = t->rotation();
    // A negative scale mirrors the box but must not give negative extents: size 2 at scale -3
    // gives a half extent of 3.
    box.halfExtents = glm::abs(_size * t->lossyScale()) * 0.5f;
    return box;
}

Bounds BoxCollider::bounds() const
{
    return PhysicsGeometry::WorldBounds(WorldBox());
}

std::optional<ShapeHit> BoxCollider::Raycast(const Ray& ray, float maxDistance) const
{
    return PhysicsGeometry::Raycast(ray, WorldBox(), maxDistance);
}

bool BoxCollider::Overlaps(const Sphere& sphere) const
{
    return PhysicsGeometry::Overlaps(sphere, WorldBox());
}

bool BoxCollider::ContainsPoint(const glm::vec3& worldPoint) const
{
    return PhysicsGeometry::Contains(WorldBox(), worldPoint);
}

Sphere SphereCollider::WorldSphere() const
{
    Sphere s;
    const Transform* t = transform();
    if (!t) {
        s.center = _center;
        s.radius = std::abs(_radius);
        return s;
    }
    const glm::vec3 scale = glm::abs(t->lossyScale());
    s.center = t->TransformPoint(_center);
    // A sphere stays a sphere under uneven scale by taking the largest axis: radius 0.5 at scale
    // (1, -4, 2) becomes 2.
    s.radius = std::abs(_radius) * std::max({scale.x, scale.y, scale.z});
    return s;
}

Bounds SphereCollider::bounds() const
{
    return PhysicsGeometry::WorldBounds(WorldSphere());
}

std::optional<ShapeHit> SphereCollider::Raycast(const Ray& ray, float maxDistance) const
{
    return PhysicsGeometry::Raycast(ray, WorldSphere(), maxDistance);
}

bool SphereCollider::Overlaps(const Sphere& sphere) const
{
    return PhysicsGeometry::Overlaps(sphere, WorldSphere());
}

bool SphereCollider::ContainsPoint(const glm::vec3& worldPoint) const
{
    return PhysicsGeometry::Contains(WorldSphere(), worldPoint);
}

} // namespace platform::engine

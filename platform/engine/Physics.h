#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Handle.h"
#include "platform/engine/PhysicsTypes.h"

namespace platform::engine {

class Collider;
class Rigidbody;

enum class QueryTriggerInteraction { Collide, Ignore };

// The physics world of one application: colliders on layers, ray casts that answer every hit by
// distance, and bodies moved by velocity on the fixed step. Colliders and bodies join when they
// wake; queries skip disabled colliders and inactive objects.
class Physics {
public:
    static constexpr int AllLayers = -1;
    static constexpr int DefaultRaycastLayers = -1;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    Physics();
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    // The current application's physics.
    static Physics& Current();

    // Default (0, -9.81, 0), or "gravity" of application.json.
    glm::vec3 gravity() const;
    void SetGravity(const glm::vec3& g) { _gravity = g; }

    // Every hit along the ray on the mask's layers, nearest first (equal distances in creation
    // order). No length limit unless given. A collider containing the origin is not hit.
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity, int layerMask = AllLayers,
                                       QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide) const;
    // The nearest hit.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity, int layerMask = AllLayers,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide) const;
    bool Raycast(const Ray& ray, float maxDistance = Infinity, int layerMask = AllLayers) const;
    // Colliders touching the sphere, in creation order.
    std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, int layerMask = AllLayers,
                                         QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide) const;

    // Body moves: the nearest active solid collider the segment from `from` by `delta` enters,
    // skipping colliders on `self`'s object and below it.
    std::optional<RaycastHit> SweepPoint(const glm::vec3& from, const glm::vec3& delta, const Rigidbody* self) const;

    // One fixed step for every body (the fixed-step phase calls it; tests may too).
    void Step(float dt);
    int64_t stepCount() const { return _steps; }

    // Called by colliders and bodies when they wake.
    void Register(Collider* collider);
    void Register(Rigidbody* body);
    int colliderCount() const;

private:
    void EnsureHooked();
    template <class Fn>
    void ForEachCollider(Fn&& fn) const;

    mutable std::optional<glm::vec3> _gravity;
    mutable std::vector<Handle<Collider>> _colliders; // in creation order
    std::vector<Handle<Rigidbody>> _bodies;           // in wake order
    bool _hooked = false;
    int64_t _steps = 0;
};

} // namespace platform::engine

#pragma once

#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Component.h"

namespace platform::json {
template <class T>
class FieldList;
} // namespace platform::json

namespace platform::engine {

// A physics body moved as a point by the fixed step. Each step (after the fixed-step callbacks):
// a pending MovePosition / MoveRotation is applied; then, unless kinematic, gravity is added to
// the velocity (when used) and the body moves by velocity x step. A move into another object's
// active solid collider stops at its surface and drops the part of the velocity that points into
// it, so the body slides along.
class Rigidbody : public Component {
public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody& other);

    void Awake() override;

    const glm::vec3& velocity() const { return _velocity; }
    void SetVelocity(const glm::vec3& v) { _velocity = v; }
    bool useGravity() const { return _useGravity; }
    void SetUseGravity(bool use) { _useGravity = use; }
    bool isKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool kinematic) { _isKinematic = kinematic; }
    float mass() const { return _mass; }
    void SetMass(float mass) { _mass = mass; }

    // The object's world pose.
    glm::vec3 position() const;
    glm::quat rotation() const;
    // Teleports at once (no collision).
    void SetPosition(const glm::vec3& p);
    void SetRotation(const glm::quat& q);

    // Applied at the next physics step.
    void MovePosition(const glm::vec3& p) { _pendingPosition = p; }
    void MoveRotation(const glm::quat& q) { _pendingRotation = q; }
    bool hasPendingMove() const { return _pendingPosition.has_value() || _pendingRotation.has_value(); }

    // One physics step of `dt` seconds against `physics`' colliders (the physics world calls it).
    void StepBody(class Physics& physics, float dt);

    // Scene and template fields.
    static void JsonFields(platform::json::FieldList<Rigidbody>& f);

    // Content fields.
    glm::vec3 _velocity{0.0f};
    bool _useGravity = true;
    bool _isKinematic = false;
    float _mass = 1.0f;

private:
    std::optional<glm::vec3> _pendingPosition;
    std::optional<glm::quat> _pendingRotation;
    bool _registered = false;
};

} // namespace platform::engine

#include "platform/engine/Rigidbody.h"

#include <cmath>

#include "platform/engine/Application.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Transform.h"

namespace platform::engine {

namespace {

// A stopped body rests this far outside the surface it ran into, so the next step's move starts
// outside the collider and is stopped again instead of passing through.
constexpr float kSkin = 1e-4f;
// A move that hits several surfaces in one step (a corner) slides at most this many times.
constexpr int kMaxSlides = 4;

} // namespace

Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      _velocity(other._velocity),
      _useGravity(other._useGravity),
      _isKinematic(other._isKinematic),
      _mass(other._mass)
{
}

void Rigidbody::Awake()
{
    if (_registered)
        return;
    if (Application* app = Application::TryCurrent()) {
        app->GetPhysics().Register(this);
        _registered = true;
    }
}

glm::vec3 Rigidbody::position() const
{
    return transform() ? transform()->position() : glm::vec3(0.0f);
}

glm::quat Rigidbody::rotation() const
{
    return transform() ? transform()->rotation() : glm::quat(1, 0, 0, 0);
}

void Rigidbody::SetPosition(const glm::vec3& p)
{
    if (transform())
        transform()->SetPosition(p);
}

void Rigidbody::SetRotation(const glm::quat& q)
{
    if (transform())
        transform()->SetRotation(q);
}

void Rigidbody::StepBody(Physics& physics, float dt)
{
    Transform* t = transform();
    if (!t)
        return;
    if (_pendingPosition) {
        t->SetPosition(*_pendingPosition);
        _pendingPosition.reset();
    }
    if (_pendingRotation) {
        t->SetRotation(glm::normalize(*_pendingRotation));
        _pendingRotation.reset();
    }
    if (_isKinematic)
        return;
    if (_useGravity)
        _velocity += physics.gravity() * dt;

    glm::vec3 position = t->position();
    glm::vec3 remaining = _velocity * dt;
    for (int slide = 0; slide < kMaxSlides; ++slide) {
        const float length = glm::length(remaining);
        if (!(length > 0.0f))
            break;
        auto hit = physics.SweepPoint(position, remaining, this);
        if (!hit) {
            position += remaining;
            break;
        }
        const glm::vec3 dir = remaining / length;
        const glm::vec3 n = hit->normal;
        position = hit->point + n * kSkin;
        // What is left of the move, and the velocity, lose their part into the surface.
        remaining = dir * (length - hit->distance);
        const float into = glm::dot(remaining, n);
        if (into < 0.0f)
            remaining -= n * into;
        const float vInto = glm::dot(_velocity, n);
        if (vInto < 0.0f)
            _velocity -= n * vInto;
    }
    t->SetPosition(position);
}

} // namespace platform::engine

/*
 * Moves the point's body through its velocity alone: each physics tick turns the gap to a followed
 * object into a speed, and ending the chase also stops the body.
 */
#include "scene/camera/CameraFocusPoint.h"

#include "platform/engine/Transform.h"

namespace scene {

glm::vec3 CameraFocusPoint::Position() const
{
    if (auto* b = body.get()) return b->position();
    return transform()->position();
}

void CameraFocusPoint::Initialize()
{
    if (!body.get()) body = GetComponent<platform::engine::Rigidbody>();
}

void CameraFocusPoint::TickPhysics(float)
{
    auto* b = body.get();
    auto* followed = _followingObject.get();
    if (!b || !followed) return;
    const glm::vec3 offset = followed->transform()->position() - b->position();
    // A gap of 2 with a gain of 4 gives a speed of 8, which falls as the gap closes; a gain of 0
    // holds the body still.
    b->SetVelocity(offset * _followSpeed);
}

void CameraFocusPoint::ResetVelocity()
{
    if (auto* b = body.get()) b->SetVelocity(glm::vec3(0.0f));
}

void CameraFocusPoint::FollowObject(platform::engine::GameObject* sceneObject)
{
    _followingObject = sceneObject ? sceneObject->handle() : platform::engine::Handle<platform::engine::GameObject>();
}

void CameraFocusPoint::StopFollowingObject()
{
    _followingObject.Reset();
    ResetVelocity();
}

} // namespace scene

#pragma once

#include <glm/vec3.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/HandleFields.h"
#include "platform/engine/Rigidbody.h"
#include "platform/json/FieldList.h"

namespace scene {

// The point the camera looks at: a physics body in the movement plane, moved only through its
// velocity so the physics step keeps it inside the camera limits.
class CameraFocusPoint : public platform::engine::Component {
public:
    platform::engine::Handle<platform::engine::Rigidbody> body;
    // The gain of the chase of a followed object: velocity = offset x gain.
    float _followSpeed = 0.0f;
    platform::engine::Handle<platform::engine::GameObject> _followingObject;

    platform::engine::Rigidbody* Body() const { return body.get(); }
    glm::vec3 Position() const;

    void Initialize();
    void Dispose() {}
    void TickPhysics(float deltaTime);
    void ResetVelocity();
    void FollowObject(platform::engine::GameObject* sceneObject);
    void StopFollowingObject();
    // A followed object that was destroyed (its scene went) counts as none.
    platform::engine::GameObject* FollowingObject() const { return _followingObject.get(); }

    static void JsonFields(platform::json::FieldList<CameraFocusPoint>& f)
    {
        f.Field("body", &CameraFocusPoint::body);
        f.Field("_followSpeed", &CameraFocusPoint::_followSpeed);
    }
};

} // namespace scene

/*
 * Caches the body on waking and turns it at fixed steps; without a body it does nothing.
 */
#include "devtools/samples/fsmdemo/Rotate.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/Time.h"

namespace devtools::samples {

void Rotate::Awake() { _body = platform::engine::Handle<platform::engine::Rigidbody>::From(GetComponent<platform::engine::Rigidbody>()); }

void Rotate::FixedUpdate()
{
    platform::engine::Rigidbody* body = _body.get();
    if (!body) return;
    // The axis is not normalised, so its length scales the speed. Speed 90, axis (0, 1, 0) and a
    // 0.02 second step give 1.8 degrees about y.
    const glm::vec3 degrees = Axis * RotationSpeed * platform::engine::Time::Current().fixedDeltaTime();
    body->MoveRotation(body->rotation() * glm::quat(glm::radians(degrees)));
}

} // namespace devtools::samples

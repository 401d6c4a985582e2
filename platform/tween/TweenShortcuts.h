#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/tween/TweenManager.h"

namespace platform::engine {
class Transform;
}

namespace platform::tween {

// Tweens of a transform, made on the current application's manager. Each has the transform as
// its target (so Kill/Complete by target reach them) and ends silently once the transform's
// object is gone.
Tween DoMove(platform::engine::Transform& t, const glm::vec3& worldEnd, float duration);
Tween DoLocalMove(platform::engine::Transform& t, const glm::vec3& localEnd, float duration);
Tween DoScale(platform::engine::Transform& t, const glm::vec3& end, float duration);
Tween DoScale(platform::engine::Transform& t, float uniformEnd, float duration);
Tween DoScaleY(platform::engine::Transform& t, float end, float duration);
// World rotation to `end` the shortest way.
Tween DoRotate(platform::engine::Transform& t, const glm::quat& end, float duration);
// World rotation to the Euler angles `degrees` the shortest way.
Tween DoRotate(platform::engine::Transform& t, const glm::vec3& degrees, float duration);
Tween DoLocalRotate(platform::engine::Transform& t, const glm::quat& end, float duration);
// Turns by `degrees` (Euler, local axes) from the rotation at start; angles past 180 spin fully.
Tween DoRotateBy(platform::engine::Transform& t, const glm::vec3& degrees, float duration);
// Turns to face `worldPoint` (the rotation is chosen when the tween starts).
Tween DoLookAt(platform::engine::Transform& t, const glm::vec3& worldPoint, float duration,
               const glm::vec3& up = glm::vec3(0, 1, 0));
Tween DoPunchScale(platform::engine::Transform& t, const glm::vec3& amount, float duration, int vibrato = 10,
                   float elasticity = 1.0f);
Tween DoPunchPosition(platform::engine::Transform& t, const glm::vec3& amount, float duration, int vibrato = 10,
                      float elasticity = 1.0f);
Tween DoShakePosition(platform::engine::Transform& t, float duration, const glm::vec3& strength, int vibrato = 10,
                      float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
Tween DoShakePosition(platform::engine::Transform& t, float duration, float strength, int vibrato = 10,
                      float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
// World-space path; with a look-ahead the transform faces its travel.
Tween DoPath(platform::engine::Transform& t, const std::vector<glm::vec3>& points, float duration,
             PathMode mode = PathMode::Full3D, float lookAhead = 0.0f, int resolution = 10);

} // namespace platform::tween

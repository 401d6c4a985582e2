#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform::engine {

// Vector and rotation helpers in the engine's coordinate system: y up, +z forward, +x right
// (left-handed), angles in degrees.
class MathUtil {
public:
    static constexpr float kEpsilon = 1e-5f;

    // The rotation whose +z points along `forward`, with its up as close to `up` as possible.
    // A zero direction gives the identity; a direction parallel to `up` picks another up so the
    // result stays a valid rotation.
    static glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0, 1, 0));

    // Unsigned angle between two vectors, 0..180 degrees; 0 when either is (nearly) zero.
    static float Angle(const glm::vec3& from, const glm::vec3& to);
    // Angle from `from` to `to` seen about `axis`, -180..180; positive is clockwise looking down
    // the axis (forward to right about up is +90).
    static float SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis);
    // The angle of the rotation that takes `a` to `b`, 0..180 degrees.
    static float Angle(const glm::quat& a, const glm::quat& b);

    // Euler degrees (x, y, z) to a rotation: z first, then x, then y (q = qy * qx * qz).
    static glm::quat Euler(const glm::vec3& degrees);
    static glm::quat Euler(float x, float y, float z) { return Euler(glm::vec3(x, y, z)); }
    // The inverse of Euler, each angle in [0, 360).
    static glm::vec3 ToEuler(const glm::quat& rotation);
    // Rotation of `degrees` about `axis` (normalised here).
    static glm::quat AngleAxis(float degrees, const glm::vec3& axis);

    // Linear interpolation with t clamped to 0..1, and the unclamped form.
    static float Lerp(float a, float b, float t);
    static glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t);
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static glm::vec3 LerpUnclamped(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * t; }
    static float InverseLerp(float a, float b, float value);
    static glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);
    static float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
    static float MoveTowards(float current, float target, float maxDelta);
    static glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistance);

    // Critically damped smoothing (Game Programming Gems 4, 1.10): moves `current` toward
    // `target`, never faster than `maxSpeed`, reaching it in about `smoothTime`; `velocity` is
    // the smoothing's state and must be kept by the caller between calls.
    static glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity,
                                float smoothTime, float maxSpeed, float deltaTime);
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                            float deltaTime);
};

} // namespace platform::engine

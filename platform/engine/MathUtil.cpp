/*
 * Computes rotations, angles and smoothed movement on glm types, taking and returning degrees
 * while glm's trigonometry works in radians. Inputs that would divide by zero, such as zero
 * vectors or equal bounds, are caught first and get a defined answer. The functions hold no state:
 * SmoothDamp's velocity lives with the caller, who passes the same variable back on each step.
 */
#include "platform/engine/MathUtil.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace platform::engine {

namespace {

float Wrap360(float degrees)
{
    float r = std::fmod(degrees, 360.0f);
    if (r < 0.0f)
        r += 360.0f;
    // fmod of a value just below 0 can round up to exactly 360
    if (r >= 360.0f)
        r = 0.0f;
    return r;
}

} // namespace

glm::quat MathUtil::LookRotation(const glm::vec3& forward, const glm::vec3& up)
{
    const float len = glm::length(forward);
    if (!(len > kEpsilon))
        return glm::quat(1, 0, 0, 0);
    const glm::vec3 dir = forward / len;
    glm::vec3 upAxis = glm::length(up) > kEpsilon ? glm::normalize(up) : glm::vec3(0, 1, 0);
    // quatLookAtLH builds the right axis from the cross product of up and direction, which
    // vanishes when they are parallel. Looking along (0, 1, 0) with the default up, dir.z is 0, so
    // (0, 0, 1) takes over as up.
    if (std::abs(glm::dot(dir, upAxis)) > 1.0f - 1e-6f) {
        // Looking straight along the up axis: any perpendicular up is as good as another.
        upAxis = std::abs(dir.z) < 0.9f ? glm::vec3(0, 0, 1) : glm::vec3(1, 0, 0);
    }
    return glm::normalize(glm::quatLookAtLH(dir, upAxis));
}

float MathUtil::Angle(const glm::vec3& from, const glm::vec3& to)
{
    const float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denominator < 1e-15f)
        return 0.0f;
    // Rounding can push the cosine of parallel vectors slightly past 1, where acos gives NaN.
    const float d = std::clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
    return glm::degrees(std::acos(d));
}

float MathUtil::SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis)
{
    const float unsignedAngle = Angle(from, to);
    const float s = glm::dot(axis, glm::cross(from, to));
    // A zero triple product, as for v and -v, counts as positive, so that pair gives 180 rather
    // than -180.
    return s < 0.0f ? -unsignedAngle : unsignedAngle;
}

float MathUtil::Angle(const glm::quat& a, const glm::quat& b)
{
    // q and -q are the same rotation, so the sign of the dot product is dropped. It is the cosine
    // of half the angle: a 90 degree turn gives 0.7071, acos gives 45, doubled 90. Differences
    // under about 0.16 degrees fall in the cut-off below and read as 0.
    const float d = std::min(std::abs(glm::dot(a, b)), 1.0f);
    if (d > 1.0f - 1e-6f)
        return 0.0f;
    return glm::degrees(std::acos(d) * 2.0f);
}

glm::quat MathUtil::Euler(const glm::vec3& degrees)
{
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 MathUtil::ToEuler(const glm::quat& rotation)
{
    // Decompose R = Ry * Rx * Rz. With that order the matrix element m[2][1] (row 1, column 2)
    // is -sin(x).
    const glm::quat q = glm::normalize(rotation);
    const glm::mat3 m = glm::mat3_cast(q); // column-major: m[col][row]
    // x comes from asin and so lies in -90..90 before wrapping. The angles may differ from those
    // given to Euler while the rotation is the same: Euler(100, 0, 0) comes back as about (80,
    // 180, 180).
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y = 0.0f;
    float z = 0.0f;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: put the whole turn about the vertical into y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return glm::vec3(Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z)));
}

glm::quat MathUtil::AngleAxis(float degrees, const glm::vec3& axis)
{
    const float len = glm::length(axis);
    if (!(len > kEpsilon))
        return glm::quat(1, 0, 0, 0);
    return glm::angleAxis(glm::radians(degrees), axis / len);
}

float MathUtil::Lerp(float a, float b, float t)
{
    return a + (b - a) * Clamp01(t);
}

glm::vec3 MathUtil::Lerp(const glm::vec3& a, const glm::vec3& b, float t)
{
    return a + (b - a) * Clamp01(t);
}

float MathUtil::InverseLerp(float a, float b, float value)
{
    // Equal bounds would divide by zero. Reversed bounds work: a = 10, b = 0, value = 7.5 gives
    // -2.5 / -10 = 0.25.
    if (a == b)
        return 0.0f;
    return Clamp01((value - a) / (b - a));
}

glm::quat MathUtil::Slerp(const glm::quat& a, const glm::quat& b, float t)
{
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

float MathUtil::MoveTowards(float current, float target, float maxDelta)
{
    if (std::abs(target - current) <= maxDelta)
        return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

glm::vec3 MathUtil::MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistance)
{
    const glm::vec3 d = target - current;
    const float len = glm::length(d);
    // A zero length meets the first test unless maxDistance is negative; the second keeps that
    // case from dividing by zero.
    if (len <= maxDistance || len == 0.0f)
        return target;
    return current + d / len * maxDistance;
}

glm::vec3 MathUtil::SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity,
                               float smoothTime, float maxSpeed, float deltaTime)
{
    smoothTime = std::max(0.0001f, smoothTime);
    // k approximates exp(-x). With smoothTime 1, deltaTime 0.5, a start at 0, a target at 10 and
    // no velocity: omega = 2, x = 1, k = 0.368, offset = -10 and t = -10, which gives velocity
    // 7.37 and result 10 - 20 * 0.368 = 2.63.
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    glm::vec3 offset = current - target;
    // Limiting the offset is what limits the speed: from further away than this, the step aims at
    // current - offset, a point short of the target.
    const float maxOffset = maxSpeed * smoothTime;
    const float offsetLength = glm::length(offset);
    if (offsetLength > maxOffset && offsetLength > 0.0f)
        offset = offset / offsetLength * maxOffset;

    const glm::vec3 t = (velocity + omega * offset) * deltaTime;
    velocity = (velocity - omega * t) * k;
    glm::vec3 result = (current - offset) + (offset + t) * k;

    // Overshot: the result lies beyond the target as seen from where we started.
    if (glm::dot(target - current, result - target) > 0.0f) {
        result = target;
        velocity = glm::vec3(0.0f);
    }
    return result;
}

float MathUtil::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                           float deltaTime)
{
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    const float maxOffset = maxSpeed * smoothTime;
    const float offset = std::clamp(current - target, -maxOffset, maxOffset);

    const float t = (velocity + omega * offset) * deltaTime;
    velocity = (velocity - omega * t) * k;
    float result = (current - offset) + (offset + t) * k;

    // Both sides agree when the result has passed the target. From 0 to 10, a result of 10.2 gives
    // true == true; from 10 to 0, a result of -0.1 gives false == false.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

} // namespace platform::engine

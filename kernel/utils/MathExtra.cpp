/*
 * Stateless helpers for angles, arcs, planes, polygons, draw order and ratings, plus a small
 * iterator that walks integers from the middle outwards. Most results depend on the arguments
 * alone; the angle of a direction also reads the main camera, and the ballistic angle reads the
 * running application's gravity. Overloads taking two points or a camera reduce their input to a
 * direction or a ray and hand it on.
 */
#include "kernel/utils/MathExtra.h"

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/MathUtil.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Transform.h"

#include <algorithm>
#include <cmath>

namespace kernel {

using platform::engine::Camera;
using platform::engine::Plane;
using platform::engine::Ray;

float MathExtra::Angle2D(const glm::vec3& direction)
{
    glm::vec3 right(1.0f, 0.0f, 0.0f);
    if (Camera* camera = Camera::main(); camera != nullptr && camera->transform() != nullptr)
        right = camera->transform()->right();
    // The angle comes back without a sign, so world y supplies it: with right at (1,0,0), a
    // direction of (0,-1,0) gives -90.
    const float angle = platform::engine::MathUtil::Angle(right, direction);
    return direction.y < 0.0f ? -angle : angle;
}

float MathExtra::Angle2D(const glm::vec3& from, const glm::vec3& to)
{
    return Angle2D(to - from);
}

glm::vec3 MathExtra::_CameraPos2Camera(const Camera& from, const glm::vec3& position, const Camera& to)
{
    glm::vec3 screen = from.WorldToScreenPoint(position);
    screen.z = 0.0f;
    return to.ScreenToWorldPoint(screen);
}

glm::vec3 MathExtra::Parabola(const glm::vec3& start, const glm::vec3& end, float height, float t)
{
    glm::vec3 p = start + (end - start) * t;
    // With height 2 and t 0.25 the lift is 2 - 0.5 = 1.5; at t 0 and 1 it is zero, so both ends
    // are met exactly.
    p.y += 4.0f * height * t - 4.0f * height * t * t;
    return p;
}

glm::vec3 MathExtra::SemiParabola(const glm::vec3& start, const glm::vec3& end, float height, float t)
{
    glm::vec3 p = start + (end - start) * t;
    // Without the factor 4 the peak is a quarter of height: height 2 lifts the middle by 0.5.
    p.y += height * t - height * t * t;
    return p;
}

float MathExtra::BallisticPath(const glm::vec3& start, const glm::vec3& end, float speed)
{
    platform::engine::Application* app = platform::engine::Application::TryCurrent();
    const float g = app != nullptr ? app->GetPhysics().gravity().y : -9.81f;
    // Distance over the ground only; the height difference enters separately as dy.
    const float d = std::sqrt((end.x - start.x) * (end.x - start.x) + (end.z - start.z) * (end.z - start.z));
    const float dy = end.y - start.y;
    const float v2 = speed * speed;
    const float discriminant = v2 * v2 - g * (g * d * d + 2.0f * dy * v2);
    if (discriminant < 0.0f) {
        platform::engine::Log::Info("No Solution");
        return 0.0f;
    }
    return std::atan((v2 + std::sqrt(discriminant)) / (d * g)) * 57.29578f;
}

double MathExtra::GetTimeLeftPercentage(double start, double end, double now)
{
    // A fraction from 0 to 1, not 0 to 100: start 100, end 200 and now 125 give 0.75.
    return std::clamp((end - now) / (end - start), 0.0, 1.0);
}

double MathExtra::GetTimeLapsedPercentage(double start, double end, double now)
{
    return std::clamp((now - start) / (end - start), 0.0, 1.0);
}

glm::vec3 MathExtra::PuntoCercanoEnLinea(const glm::vec3& a, const glm::vec3& b, const glm::vec3& p)
{
    const float length = glm::length(b - a);
    // Coinciding ends have no direction, and dividing by their length would give NaN.
    if (length <= 0.0f) return a;
    const glm::vec3 u = (b - a) / length;
    // Since u has length 1, t is the distance from a along the segment, comparable with length
    // directly.
    const float t = glm::dot(u, p - a);
    if (t <= 0.0f) return a;
    if (t >= length) return b;
    return a + u * t;
}

int MathExtra::getSortingOrderBase(const glm::vec3& position, float spriteHeight)
{
    // Lower objects get higher orders: y 2 with spriteHeight 0.5 gives 10000 - 150 = 9850. The
    // cast drops fractions of a hundredth.
    return 10000 - static_cast<int>((position.y - spriteHeight) * 100.0f);
}

int MathExtra::getSortingOrder(float y)
{
    return 10000 - static_cast<int>(y * 100.0f);
}

float MathExtra::AnguloMasCercano(float current, float next)
{
    // The result may leave 0..360 so that a turn takes the short way: from 350 to 10 it is 370, a
    // step of 20 instead of 340.
    const float below = next - 360.0f;
    const float above = next + 360.0f;
    const float distance = std::fabs(current - next);
    if (std::fabs(current - below) < distance) return below;
    if (std::fabs(current - above) < distance) return above;
    return next;
}

std::array<int, 2> MathExtra::EloCalculator(int ownRating, int opponentRating)
{
    // The expected score of the own side, 0.5 for equal ratings; the 400 makes a lead of 400
    // points count as odds of ten to one.
    const double x = 1.0 / (1.0 + std::pow(10.0, (opponentRating - ownRating) / 400.0));
    int gain = static_cast<int>(std::floor((1.0 - x) * 20.0));
    int loss = static_cast<int>(std::floor(x * 20.0));
    // Rounding both down can lose one point, which goes to the smaller share. Ratings 1400 against
    // 1000 give x = 0.909, so 1 and 18, then 2 and 18.
    if (gain + loss < 20) {
        if (opponentRating < ownRating)
            ++gain;
        else
            ++loss;
    }
    return {gain, loss};
}

glm::vec3 MathExtra::GetPointInPlane(const Ray& ray, const Plane& plane)
{
    const float height = (plane.normal * plane.distance).y;
    // Dividing by direction.y makes one step change the height by exactly 1, so the height
    // difference is the number of steps. Needs a direction.y other than zero.
    return ray.origin - (ray.direction / ray.direction.y) * (ray.origin.y - height);
}

glm::vec3 MathExtra::GetPointInPlane(const Camera& camera, const glm::vec3& screenPoint, const Plane& plane)
{
    return GetPointInPlane(camera.ScreenPointToRay(screenPoint), plane);
}

glm::vec2 MathExtra::GetCentroid(std::span<const glm::vec2> polygon)
{
    float area = 0.0f;
    float cx = 0.0f;
    float cy = 0.0f;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2& pi = polygon[i];
        const glm::vec2& pj = polygon[i == 0 ? n - 1 : i - 1];
        // The cross product of neighbouring corners; the sum is twice the area, positive for
        // clockwise order. That is why the final divisor is 3 * area and not 6.
        const float f = pi.x * pj.y - pj.x * pi.y;
        area += f;
        cx += (pi.x + pj.x) * f;
        cy += (pi.y + pj.y) * f;
    }
    if (area < 0.0000001f) return glm::vec2(0.0f);
    return {cx / (3.0f * area), cy / (3.0f * area)};
}

bool MathExtra::PolyContainsPoint(std::span<const glm::vec2> polygon, const glm::vec2& p)
{
    bool inside = false;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2& a = polygon[i];
        const glm::vec2& b = polygon[i == 0 ? n - 1 : i - 1];
        // Each edge includes its lower end and excludes its upper one, so a corner level with p is
        // not counted twice where the outline passes through. Horizontal edges never span, which
        // keeps the division below from dividing by zero.
        const bool spans = (a.y <= p.y && p.y < b.y) || (b.y <= p.y && p.y < a.y);
        if (spans && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
    }
    return inside;
}

bool MathExtra::LineToLineIntersection(const glm::vec3& pointA, const glm::vec3& directionA, const glm::vec3& pointB,
                                       const glm::vec3& directionB, glm::vec3& intersection)
{
    const glm::vec3 w = pointB - pointA;
    const glm::vec3 c = glm::cross(directionA, directionB);
    const float c2 = glm::dot(c, c);
    // The first test checks that both lines share a plane, the second that they are not parallel.
    // The directions are not normalised, so their lengths affect both tolerances.
    if (std::fabs(glm::dot(w, c)) < 0.0001f && c2 > 0.0001f) {
        const float s = glm::dot(glm::cross(w, directionB), c) / c2;
        intersection = pointA + directionA * s;
        return true;
    }
    intersection = glm::vec3(0.0f);
    return false;
}

MathExtra::CenterToEdge::iterator::iterator(int start, int end)
    : _start(start), _end(end), _left((start + end) / 2), _right((start + end) / 2), _done(false)
{
    // Fetches the first value at once, so begin() can be dereferenced before any increment.
    Advance();
}

void MathExtra::CenterToEdge::iterator::Advance()
{
    // Step 0 runs once, then steps 1 (right) and 2 (left) alternate: 1..5 yields 3, 3, 2, 4, 1, 5.
    for (;;) {
        switch (_step) {
        case 0:
            _step = 1;
            _value = _left;
            return;
        case 1:
            --_left;
            _step = 2;
            if (_right <= _end) {
                _value = _right++;
                return;
            }
            // The right side is used up; the loop goes on to the left within the same call, so no
            // increment passes without a new value or the end.
            break;
        default:
            if (_left < _start) {
                _done = true;
                return;
            }
            _step = 1;
            _value = _left;
            return;
        }
    }
}

} // namespace kernel

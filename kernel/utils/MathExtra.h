#pragma once

#include "platform/engine/Camera.h"
#include "platform/engine/PhysicsTypes.h"

#include <glm/glm.hpp>

#include <array>
#include <cstddef>
#include <iterator>
#include <span>

namespace kernel {

// Geometry, time-fraction and rating formulas. Angles are in degrees.
class MathExtra {
public:
    // The unsigned angle between the main camera's right vector (the world's x axis without a
    // main camera) and the direction, negative when the direction points down.
    static float Angle2D(const glm::vec3& direction);
    static float Angle2D(const glm::vec3& from, const glm::vec3& to);
    // A point seen by one camera, at depth 0, turned into the world point of the other camera.
    static glm::vec3 _CameraPos2Camera(const platform::engine::Camera& from, const glm::vec3& position,
                                       const platform::engine::Camera& to);
    // Straight interpolation raised in y by 4ht - 4ht^2 (peak h at t = 0.5).
    static glm::vec3 Parabola(const glm::vec3& start, const glm::vec3& end, float height, float t);
    // The same raised by ht - ht^2.
    static glm::vec3 SemiParabola(const glm::vec3& start, const glm::vec3& end, float height, float t);
    // The launch angle reaching end from start at the speed under the physics gravity; 0 (and
    // "No Solution" logged) when the speed cannot reach it.
    static float BallisticPath(const glm::vec3& start, const glm::vec3& end, float speed);
    static double GetTimeLeftPercentage(double start, double end, double now);
    static double GetTimeLapsedPercentage(double start, double end, double now);
    // The point of segment AB closest to P.
    static glm::vec3 PuntoCercanoEnLinea(const glm::vec3& a, const glm::vec3& b, const glm::vec3& p);
    static int getSortingOrderBase(const glm::vec3& position, float spriteHeight);
    static int getSortingOrder(float y);
    // Of next - 360, next and next + 360, the one nearest to current (next on ties).
    static float AnguloMasCercano(float current, float next);
    // [points won on a win, points lost on a defeat], adding up to 20.
    static std::array<int, 2> EloCalculator(int ownRating, int opponentRating);
    // Where the ray meets the horizontal plane at the plane's height.
    static glm::vec3 GetPointInPlane(const platform::engine::Ray& ray, const platform::engine::Plane& plane);
    static glm::vec3 GetPointInPlane(const platform::engine::Camera& camera, const glm::vec3& screenPoint,
                                     const platform::engine::Plane& plane);
    // The centroid of a polygon given clockwise (as seen with y up); zero for the other winding
    // and for degenerate polygons.
    static glm::vec2 GetCentroid(std::span<const glm::vec2> polygon);
    // Even-odd crossing test.
    static bool PolyContainsPoint(std::span<const glm::vec2> polygon, const glm::vec2& point);
    // Where two lines meet; false (and zero) when they are parallel or skew.
    static bool LineToLineIntersection(const glm::vec3& pointA, const glm::vec3& directionA, const glm::vec3& pointB,
                                       const glm::vec3& directionB, glm::vec3& intersection);

    // start..end from the middle outwards, produced as it is read; the middle comes twice.
    class CenterToEdge {
    public:
        class iterator {
        public:
            using iterator_category = std::input_iterator_tag;
            using value_type = int;
            using difference_type = std::ptrdiff_t;
            using pointer = const int*;
            using reference = const int&;

            iterator() = default;
            const int& operator*() const { return _value; }
            iterator& operator++()
            {
                Advance();
                return *this;
            }
            void operator++(int) { Advance(); }
            bool operator==(std::default_sentinel_t) const { return _done; }

        private:
            friend class CenterToEdge;
            iterator(int start, int end);
            void Advance();

            int _start = 0;
            int _end = 0;
            int _left = 0;
            int _right = 0;
            int _step = 0;
            int _value = 0;
            bool _done = true;
        };

        CenterToEdge(int start, int end) : _start(start), _end(end) {}
        iterator begin() const { return iterator(_start, _end); }
        std::default_sentinel_t end() const { return {}; }

    private:
        int _start;
        int _end;
    };

    static CenterToEdge NumbersFromCenterToEdge(int start, int end) { return CenterToEdge(start, end); }
};

} // namespace kernel

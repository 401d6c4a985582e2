#pragma once

#include <cmath>
#include <cstdint>

#include <glm/glm.hpp>

namespace platform::pathfinding {

// A node position in thousandths of a world unit: integer positions compare exactly, so two
// graphs built from the same points give the same nodes.
struct IntPosition {
    static constexpr float kPrecision = 1000.0f;

    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;

    IntPosition() = default;
    IntPosition(int32_t x_, int32_t y_, int32_t z_) : x(x_), y(y_), z(z_) {}
    explicit IntPosition(const glm::vec3& world)
        : x(Round(world.x)), y(Round(world.y)), z(Round(world.z)) {}

    glm::vec3 ToWorld() const
    {
        return glm::vec3(static_cast<float>(x) / kPrecision, static_cast<float>(y) / kPrecision,
                         static_cast<float>(z) / kPrecision);
    }

    friend bool operator==(const IntPosition&, const IntPosition&) = default;

private:
    static int32_t Round(float v) { return static_cast<int32_t>(std::lround(static_cast<double>(v) * kPrecision)); }
};

} // namespace platform::pathfinding

#pragma once

#include <cmath>
#include <cstdint>

#include <glm/glm.hpp>

namespace scene {

// One timed segment of a walk. The same record sits in a walker's ring, in the walk system's live
// buffer and in the job's copy.
struct UnitWalkSegment {
    int32_t inUse = 0;
    int32_t isCurve = 0;
    double StartTime = 0.0;
    glm::vec3 Start{0.0f};
    glm::vec3 Direction{0.0f};
    glm::vec3 End{0.0f};
    glm::vec3 curvePivotPoint{0.0f};
    double EndTime = 0.0;
    double MaxTimeToReachEnd = 0.0;
    glm::vec3 Displacement{0.0f};

    // An empty ring entry.
    static UnitWalkSegment Empty()
    {
        UnitWalkSegment s;
        s.StartTime = -1.0;
        return s;
    }

    // The straight-line position at a walk-clock time (curves are not followed).
    glm::vec3 GetPositionAt(double time) const
    {
        if (time < StartTime || MaxTimeToReachEnd == 0.0 || std::isnan(MaxTimeToReachEnd)) return Start;
        if (time > StartTime + MaxTimeToReachEnd) return End;
        return Start + Displacement * Fraction(time);
    }

    // How far along the segment a time is: the difference in double, then a float division, so a
    // walk clock of days still steps smoothly.
    float Fraction(double time) const
    {
        return static_cast<float>(time - StartTime) / static_cast<float>(MaxTimeToReachEnd);
    }
};

} // namespace scene

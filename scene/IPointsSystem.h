#pragma once

namespace scene {

// The work, spawn and transition points of buildings and squares.
class IPointsSystem {
public:
    virtual ~IPointsSystem() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
};

} // namespace scene

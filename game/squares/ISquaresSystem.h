#pragma once

namespace game {

// The squares of the districts.
class ISquaresSystem {
public:
    virtual ~ISquaresSystem() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
};

} // namespace game

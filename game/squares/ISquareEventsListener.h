#pragma once

namespace game::squares {

class SquareController;

// A square's events; `tier` is the tier index (0 for the first tier).
class ISquareEventsListener {
public:
    virtual ~ISquareEventsListener() = default;
    virtual void OnSquareUnlocked(SquareController& square) = 0;
    virtual void OnSquareLocked(SquareController& square) = 0;
    virtual void OnSquareLevelUp(SquareController& square, int level) = 0;
    virtual void OnSquareTierChanged(SquareController& square, int tier) = 0;
};

} // namespace game::squares

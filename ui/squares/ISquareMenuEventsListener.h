#pragma once

namespace game::squares {
class SquareController;
}

namespace ui {

// What the square screen reports to its controller.
class ISquareMenuEventsListener {
public:
    virtual ~ISquareMenuEventsListener() = default;
    virtual void OnNextSquareButtonClick() = 0;
    virtual void OnPreviousSquareButtonClick() = 0;
    virtual void OnCloseButtonClick() = 0;
};

// What the square's card reports after the player paid on it.
class ISquareInfoWidgetEventsListener {
public:
    virtual ~ISquareInfoWidgetEventsListener() = default;
    virtual void OnSquareLevelUp(game::squares::SquareController& square) = 0;
    virtual void OnSquareUnlocked(game::squares::SquareController& square) = 0;
};

} // namespace ui

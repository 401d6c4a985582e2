#pragma once

#include <memory>

namespace game::squares {
class SquareController;
}

namespace ui {

// The square screen's controller: which square the screen is for. The screen is not built; the
// controller keeps the square it was set up with and counts the showings.
class SquareMenuController {
public:
    virtual ~SquareMenuController() = default;
    virtual void SetUp(std::shared_ptr<game::squares::SquareController> square) { _square = std::move(square); }
    void Shown() { ++_shownCount; }

    const std::shared_ptr<game::squares::SquareController>& Square() const { return _square; }
    int ShownCount() const { return _shownCount; }

private:
    std::shared_ptr<game::squares::SquareController> _square;
    int _shownCount = 0;
};

} // namespace ui

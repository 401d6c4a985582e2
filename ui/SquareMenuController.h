#pragma once

#include "ui/MenuController.h"
#include "ui/SquareMenu.h"

#include <memory>

namespace game::squares {
class SquareController;
}

namespace ui {

// The square screen's controller: which square the screen is for.
class SquareMenuController : public MenuController<SquareMenu> {
public:
    virtual void SetUp(std::shared_ptr<game::squares::SquareController> square) { _square = std::move(square); }
    const std::shared_ptr<game::squares::SquareController>& Square() const { return _square; }
    // The times the screen was asked to show.
    int ShownCount() const { return _shownCount; }

protected:
    void PreShow() override { ++_shownCount; }

private:
    std::shared_ptr<game::squares::SquareController> _square;
    int _shownCount = 0;
};

} // namespace ui

#pragma once

#include "ui/MenuController.h"
#include "ui/squares/ISquareMenuEventsListener.h"
#include "ui/squares/SquareMenu.h"

#include <memory>
#include <vector>

namespace game::squares {
class ISquaresSystem;
class SquareController;
} // namespace game::squares
namespace game::districts {
class IDistrictsSystem;
}
namespace scene {
class ICameraService;
}
namespace meta {
class FireQuestSystem;
}

namespace ui {

// Opens the square screen on a square with the camera on it, steps between the unlocked squares of its
// district, and gives the camera and its zoom back when the screen goes, however it goes.
class SquareMenuController : public MenuController<SquareMenu>,
                             public ISquareMenuEventsListener,
                             public ISquareInfoWidgetEventsListener {
public:
    static constexpr const char* SHOW_EVENT = "SHOW_SQUARE_MENU";
    static constexpr float ZOOM_SECONDS = 0.3f;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    // The square to show: on opening, the district's unlocked squares and the zoom are taken; then the
    // camera goes to the square and the screen is filled.
    virtual void SetUp(std::shared_ptr<game::squares::SquareController> square);

    void OnNextSquareButtonClick() override;
    void OnPreviousSquareButtonClick() override;
    void OnCloseButtonClick() override;
    void OnSquareLevelUp(game::squares::SquareController& square) override;
    void OnSquareUnlocked(game::squares::SquareController& square) override;

    // None while the screen is closed.
    const std::shared_ptr<game::squares::SquareController>& Square() const { return _currentSquare; }
    const std::vector<std::shared_ptr<game::squares::SquareController>>& UnlockedDistrictSquares() const
    {
        return _unlockedDistrictSquares;
    }
    float PreviousZoomFactor() const { return _previousZoomFactor; }
    // The times the screen was asked to show.
    int ShownCount() const { return _shownCount; }

    std::shared_ptr<game::squares::ISquaresSystem> _squaresSystem;
    std::shared_ptr<game::districts::IDistrictsSystem> _districtsSystem;
    std::shared_ptr<scene::ICameraService> _cameraService;
    std::shared_ptr<meta::FireQuestSystem> _fireQuestSystem;

protected:
    void InitializeInternal() override;
    void PreShow() override { ++_shownCount; }
    // A hide the flow decided (a cinematic, a disaster) cleans up as the close button would.
    void PostHide() override;

private:
    void RebuildUnlockedSquares(const game::squares::SquareController& square);
    void FocusCamera(const game::squares::SquareController& square);
    void StepTo(int offset);
    void CleanUp();
    void RefreshAll();

    std::shared_ptr<game::squares::SquareController> _currentSquare;
    float _previousZoomFactor = 0.0f;
    std::vector<std::shared_ptr<game::squares::SquareController>> _unlockedDistrictSquares;
    int _shownCount = 0;
};

} // namespace ui

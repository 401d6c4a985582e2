/*
 * Opens the square screen on a square, moves the camera to it and steps between squares of the
 * same district. A null _currentSquare marks the screen as closed: the first SetUp then records
 * the camera zoom and the unlocked squares, and later ones only change the square. The controller
 * listens to both the menu and its card, so payments come back here to refresh the card and the
 * quests. CleanUp ends the visit and gives the camera back.
 */
#include "ui/squares/SquareMenuController.h"

#include "game/districts/DistrictController.h"
#include "game/districts/DistrictSubControllers.h"
#include "game/districts/IDistrictsSystem.h"
#include "game/squares/ISquaresSystem.h"
#include "game/squares/SquareController.h"
#include "meta/quests/FireQuestSystem.h"
#include "platform/di/Container.h"
#include "platform/engine/Component.h"
#include "scene/ICameraService.h"
#include "scene/points/IPointController.h"
#include "scene/points/PointView.h"
#include "scene/points/PointsSubController.h"

namespace ui {

using platform::di::Need;

platform::di::NeedList SquareMenuController::Needs()
{
    // Keeps the base controller's needs and adds its own. All four are optional, so the code below
    // tests each service before using it.
    platform::di::NeedList needs = MenuController<SquareMenu>::Needs();
    needs.push_back(Need::Optional<game::squares::ISquaresSystem>());
    needs.push_back(Need::Optional<game::districts::IDistrictsSystem>());
    needs.push_back(Need::Optional<scene::ICameraService>());
    needs.push_back(Need::Optional<meta::FireQuestSystem>());
    return needs;
}

void SquareMenuController::Inject(platform::di::Container& container)
{
    MenuController<SquareMenu>::Inject(container);
    _squaresSystem = container.TryResolve<game::squares::ISquaresSystem>();
    _districtsSystem = container.TryResolve<game::districts::IDistrictsSystem>();
    _cameraService = container.TryResolve<scene::ICameraService>();
    _fireQuestSystem = container.TryResolve<meta::FireQuestSystem>();
}

void SquareMenuController::InitializeInternal()
{
    // The same object fills both listener roles.
    if (SquareMenu* screen = GetMenu()) screen->SetListeners(this, this);
}

void SquareMenuController::SetUp(std::shared_ptr<game::squares::SquareController> square)
{
    if (!square || !square->model) return;
    // True only on the first call of a visit. Stepping to a neighbour comes through here too, and
    // saving the zoom again would replace the player's own zoom with that of a square.
    if (!_currentSquare) {
        RebuildUnlockedSquares(*square);
        if (_cameraService) _previousZoomFactor = _cameraService->ZoomFactor();
    }
    // Must follow the block above, which both tests _currentSquare and still reads the parameter
    // that is moved from here.
    _currentSquare = std::move(square);
    FocusCamera(*_currentSquare);
    if (SquareMenu* screen = GetMenu()) {
        screen->SetData(_currentSquare.get(), static_cast<int>(_unlockedDistrictSquares.size()));
        screen->Refresh();
    }
}

void SquareMenuController::RebuildUnlockedSquares(const game::squares::SquareController& square)
{
    // Cleared before the lookup, so an unknown district gives an empty list and not the previous
    // district's squares.
    _unlockedDistrictSquares.clear();
    auto district = _districtsSystem ? _districtsSystem->FindByNumber(square.model->districtNumber) : nullptr;
    if (!district || !district->Squares()) return;
    for (const auto& each : district->Squares()->Squares())
        if (each && each->Progress() && each->Progress()->IsUnlocked()) _unlockedDistrictSquares.push_back(each);
}

void SquareMenuController::FocusCamera(const game::squares::SquareController& square)
{
    // Without a camera service, points or a camera point, the camera is left where it is.
    if (!_cameraService || !square.Points()) return;
    scene::IPointController* point = square.Points()->FindFirstOfType(scene::ePointType::CameraPoint);
    if (!point) return;
    const scene::IPointView* view = point->View();
    const auto* component = dynamic_cast<const platform::engine::Component*>(view);
    _cameraService->LockOnElement(component ? component->gameObject() : nullptr);
    // The zoom factor exists only on this kind of view; for another kind, or a null view, the cast
    // gives null and the zoom stays unchanged.
    if (const auto* cameraPoint = dynamic_cast<const scene::CameraPointView*>(view))
        _cameraService->ZoomTo(cameraPoint->ZoomFactor(), ZOOM_SECONDS);
}

void SquareMenuController::StepTo(int offset)
{
    if (!_currentSquare || !_squaresSystem) return;
    // The model is not null here, because SetUp refuses a square without one.
    const int number = _currentSquare->model->squareNumber;
    const int count = static_cast<int>(_unlockedDistrictSquares.size());
    // The upper bound is the number of unlocked squares. With 4 of them, a step forward from
    // square 4 stops here, while one from square 3 looks up square 4. Going back, square 1 stops
    // at the next test.
    if (offset > 0 && number >= count) return;
    if (offset < 0 && number < 2) return;
    // The neighbour by number may itself be locked; its card then shows the unlock price.
    auto next = _squaresSystem->Find(_currentSquare->model->districtNumber, number + offset);
    // If no square has that number, the current one stays on screen.
    if (next) SetUp(std::move(next));
}

void SquareMenuController::OnNextSquareButtonClick() { StepTo(1); }

void SquareMenuController::OnPreviousSquareButtonClick() { StepTo(-1); }

void SquareMenuController::CleanUp()
{
    // Emptying this first marks the visit as over, which keeps PostHide from restoring the camera
    // a second time after the close button.
    _currentSquare.reset();
    _unlockedDistrictSquares.clear();
    if (_cameraService) {
        _cameraService->Unlock();
        _cameraService->ZoomTo(_previousZoomFactor, ZOOM_SECONDS);
    }
}

void SquareMenuController::OnCloseButtonClick() { CleanUp(); }

void SquareMenuController::PostHide()
{
    // Covers a hide that did not come through the close button.
    if (_currentSquare) CleanUp();
}

void SquareMenuController::RefreshAll()
{
    if (SquareMenu* screen = GetMenu())
        if (SquareInfoWidget* card = screen->InfoWidget()) card->Refresh();
    // Quests are refreshed even when the menu or its card is missing.
    if (_fireQuestSystem) _fireQuestSystem->RefreshAllGroups();
}

void SquareMenuController::OnSquareLevelUp(game::squares::SquareController& /*square*/) { RefreshAll(); }

void SquareMenuController::OnSquareUnlocked(game::squares::SquareController& /*square*/)
{
    // The new purchase has to be counted, since StepTo takes its upper bound from this list. Once
    // the visit is over the list stays empty.
    if (_currentSquare) RebuildUnlockedSquares(*_currentSquare);
    RefreshAll();
}

} // namespace ui

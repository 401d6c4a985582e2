/*
 * Drives the overlay through ShowMenu and HideMenu, beside a countdown that ends in one "FINISHED"
 * event.
 */
#include "ui/DistrictCinematicMenuController.h"

#include "kernel/fsm/IFsm.h"

namespace ui {

void DistrictCinematicMenuController::Show()
{
    if (_requested) return;
    _requested = true;
    ++shows;
    _untilFinished = kShowSeconds;
    ShowMenu();
}

void DistrictCinematicMenuController::Hide()
{
    _requested = false;
    _untilFinished = -1.0f;
    HideMenu();
}

// Running out does not hide the overlay: _requested stays set, so Hide must come before another
// Show.
void DistrictCinematicMenuController::Tick(float deltaTime)
{
    if (_untilFinished < 0.0f) return;
    _untilFinished -= deltaTime;
    if (_untilFinished > 0.0f) return;
    _untilFinished = -1.0f;
    if (kernel::IFsm* flow = cinematicFlow ? cinematicFlow() : nullptr) flow->SendEvent("FINISHED");
}

} // namespace ui

/*
 * Show starts a countdown that Tick drains to send "FINISHED" once; Hide before that cancels it.
 */
#include "ui/CinematicMenus.h"

#include "kernel/fsm/IFsm.h"

namespace ui {

void DistrictCinematicMenuController::Show()
{
    if (_visible) return;
    _visible = true;
    ++shows;
    _untilFinished = kShowSeconds;
}

void DistrictCinematicMenuController::Hide()
{
    _visible = false;
    _untilFinished = -1.0f;
}

void DistrictCinematicMenuController::Tick(float deltaTime)
{
    if (_untilFinished < 0.0f) return;
    _untilFinished -= deltaTime;
    if (_untilFinished > 0.0f) return;
    // Idle again before the send, so a count restarted by the event's receiver is kept.
    _untilFinished = -1.0f;
    if (kernel::IFsm* flow = cinematicFlow ? cinematicFlow() : nullptr) flow->SendEvent("FINISHED");
}

} // namespace ui

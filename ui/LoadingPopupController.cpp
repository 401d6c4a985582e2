/*
 * Counts the popup's shows and hides; its visible flag rises at once but drops only after a 0.2
 * second tween interval.
 */
#include "ui/LoadingPopupController.h"

#include "platform/tween/TweenManager.h"

namespace ui {

namespace {
constexpr float kHideSeconds = 0.2f;
}

void LoadingPopupController::ShowMenu()
{
    ++shows;
    visible_ = true;
}

platform::tween::Sequence LoadingPopupController::HideMenu()
{
    ++hides;
    platform::tween::Sequence sequence = platform::tween::TweenManager::Current().NewSequence();
    sequence.AppendInterval(kHideSeconds);
    // Appended before the sequence is returned, so a caller's completion step already finds
    // IsVisible false.
    sequence.AppendCallback([this] { visible_ = false; });
    return sequence;
}

} // namespace ui

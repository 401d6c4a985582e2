/*
 * Turns one held press into a run of clicks: StartClick resets the count and the delay, and Update
 * raises a click through OnClickDetected whenever enough time has passed since the last.
 * ReleaseClick ends the hold, and Update calls it too once the button may no longer be clicked.
 */
#include "ui/framework/ButtonRepeatable.h"

#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/tween/TweenShortcuts.h"
#include "ui/framework/FilteredInputModule.h"

#include <algorithm>

namespace ui {

namespace {
constexpr float kRepeatPressDuration = 0.2f;
constexpr float kClickScale = 0.95f;
constexpr float kClickFlashes = 2.0f;
float Now() { return platform::engine::Time::Current().time(); }
} // namespace

platform::di::NeedList ButtonRepeatable::Needs()
{
    platform::di::NeedList needs = ButtonBase::Needs();
    needs.push_back(platform::di::Need::Optional<FilteredInputModule>());
    return needs;
}

void ButtonRepeatable::Inject(platform::di::Container& container)
{
    ButtonBase::Inject(container);
    _inputModule = container.TryResolve<FilteredInputModule>().get();
}

bool ButtonRepeatable::IsClickable() const
{
    const FilteredInputModule* module = _inputModule.get();
    return !module || !module->clickableObject || *module->clickableObject == gameObject()->name();
}

void ButtonRepeatable::StartClick()
{
    // Set even when the button is not interactable, so that the next Update finds the press and
    // lets it go with the release animation.
    _isPressedDown = true;
    ShowClickDownAnimation(kRepeatPressDuration);
    if (!IsInteractable()) return;
    _timeLastClickFx = 0.0f;
    _clicksCount = 0;
    _clickDelay = _startClicksDelay;
}

void ButtonRepeatable::ReleaseClick()
{
    StopScaleTweens();
    ShowClickReleasedAnimation(kRepeatPressDuration);
    _isPressedDown = false;
}

void ButtonRepeatable::Update()
{
    if (!_isPressedDown) return;
    if (!IsInteractable() || !IsClickable()) {
        ReleaseClick();
        return;
    }
    // Sliding off pauses the clicks but keeps the count, so coming back resumes at the pace
    // already reached.
    if (!_isPointerInside) return;
    const float now = Now();
    if (_clicksCount == 1) {
        if (now >= _timeLastClick + _secondClickDelay) {
            _clicksCount = 2;
            OnClickDetected();
            _clickDelay = _startClicksDelay;
        }
    } else if (now >= _timeLastClick + _clickDelay) {
        ++_clicksCount;
        // With the defaults the tenth click gives t = 10 / 25 = 0.4 and a delay of 0.2 - 0.15 *
        // 0.4 = 0.14 s; from the 25th on the clamp holds it at 0.05 s.
        const float t = std::min(1.0f, static_cast<float>(_clicksCount) / static_cast<float>(_clicksForFinalDelay));
        _clickDelay = _startClicksDelay + (_finalClicksDelay - _startClicksDelay) * t;
        OnClickDetected();
    }
}

void ButtonRepeatable::ShowClickAnimation()
{
    StopScaleTweens();
    platform::tween::DoScale(*transform(), kClickScale, _clickDelay).SetEase(platform::tween::Ease::Flash, kClickFlashes);
    const float now = Now();
    // Clicks 0.05 s apart against the default minimum of 0.07 s give effect and sound to about
    // every second one.
    if (now - _timeLastClickFx < _clickFxMinDelay) return;
    PlayClickFeedback();
    _timeLastClickFx = now;
}

} // namespace ui

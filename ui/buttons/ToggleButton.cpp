/*
 * Flips a state on a click, and slides and tints a knob to match. The click passes through
 * OnToggleClicked and Toggle to UpdateSwitch, which does the drawing. Only Toggle raises
 * OnValueChanged, so UpdateSwitch and Refresh change things silently.
 */
#include "ui/buttons/ToggleButton.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/WidgetShortcuts.h"

namespace ui {

using platform::engine::Handle;
using platform::tween::TweenManager;

ToggleButton::ToggleButton(const ToggleButton& other)
    : ButtonBase(other),
      _switch(other._switch),
      _switchOnTransform(other._switchOnTransform),
      _switchOffTransform(other._switchOffTransform),
      _animationDuration(other._animationDuration),
      _onColor(other._onColor),
      _offColor(other._offColor),
      _isOn(other._isOn)
{
}

void ToggleButton::InitializeInternal()
{
    // Without this a second initialisation would leave two listeners, and one click would flip the
    // state twice.
    DisposeInternal();
    const Handle<ToggleButton> self = Handle<ToggleButton>::From(this);
    _clickListener = onClick.Add([self] {
        if (auto* toggle = self.get()) toggle->OnToggleClicked();
    });
}

void ToggleButton::DisposeInternal()
{
    if (_clickListener != 0) onClick.Remove(_clickListener);
    _clickListener = 0;
}

void ToggleButton::OnToggleClicked()
{
    if (IsInteractable()) Toggle();
}

void ToggleButton::UpdateSwitch(bool isOn, bool immediateSwitch)
{
    // Stored before the knob is looked at, so a toggle without a knob still keeps its state.
    _isOn = isOn;
    auto* knob = _switch.get();
    if (!knob) return;
    const glm::vec4& color = isOn ? _onColor : _offColor;
    TweenManager& tweens = TweenManager::Current();
    // A slide or fade still running would land after a snap and undo it.
    tweens.Kill(knob->transform());
    // The slide runs on the transform and the fade on the image, so each is stopped separately.
    tweens.Kill(static_cast<const void*>(knob));
    const auto* mark = (isOn ? _switchOnTransform : _switchOffTransform).get();
    if (immediateSwitch) {
        knob->color = color;
        if (mark) knob->transform()->SetPosition(mark->position());
        return;
    }
    platform::tween::DoColor(*knob, color, _animationDuration);
    if (mark)
        platform::tween::DoMove(*knob->transform(), mark->position(), _animationDuration)
            .SetEase(platform::tween::Ease::InOutCubic);
}

void ToggleButton::Refresh() { UpdateSwitch(_isOn, true); }

void ToggleButton::Toggle()
{
    UpdateSwitch(!_isOn, false);
    // _isOn already holds the new value here, though the knob may still be sliding.
    OnValueChanged.Invoke(_isOn);
}

} // namespace ui

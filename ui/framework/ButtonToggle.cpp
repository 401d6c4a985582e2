/*
 * Follows the toggle component on the same object and answers each value change with an animation,
 * a sound and an event. Selecting and deselecting only write the toggle's value; the new look
 * comes back through the onValueChanged listener, so nothing here reacts until SubscribeToEvents
 * has found a toggle. The two animations are built as sequences from whichever widgets are set.
 */
#include "ui/framework/ButtonToggle.h"

#include "platform/tween/WidgetShortcuts.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenShortcuts.h"

namespace ui {

using platform::engine::Handle;
using platform::tween::Ease;
using platform::tween::Sequence;

// Leaves out the events, the cached toggle and the subscription state, so a copy starts
// unsubscribed and looks up its own toggle. Copying the listener id and its flag would let the
// copy remove a listener it never added. A new setting has to be added to this list by hand, or
// copies get its default.
ButtonToggle::ButtonToggle(const ButtonToggle& other)
    : Component(other),
      _element(other._element),
      _label(other._label),
      _icon(other._icon),
      _background(other._background),
      _nameGroup(other._nameGroup),
      _normalSize(other._normalSize),
      _normalBackground(other._normalBackground),
      _normalBackgroundColor(other._normalBackgroundColor),
      _normalLabelColor(other._normalLabelColor),
      _expandedSize(other._expandedSize),
      _expandedBackground(other._expandedBackground),
      _expandedBackgroundColor(other._expandedBackgroundColor),
      _expandedLabelColor(other._expandedLabelColor),
      _audioSource(other._audioSource)
{
}

platform::ui::Toggle* ButtonToggle::Toggle()
{
    // Looked up on first use and again whenever the handle no longer resolves; the result is null
    // if the object has no toggle.
    if (!_toggle.get()) _toggle = Handle<platform::ui::Toggle>::From(GetComponent<platform::ui::Toggle>());
    return _toggle.get();
}

void ButtonToggle::SubscribeToEvents()
{
    // Dropping the old listener first makes repeated calls harmless: Initialize and Start both
    // subscribe, and a second listener would play every animation and sound twice.
    UnSubscribeToEvents();
    auto* toggle = Toggle();
    if (!toggle) return;
    // The listener holds a handle instead of this, so a value change that arrives after the button
    // is gone does nothing.
    const Handle<ButtonToggle> self = Handle<ButtonToggle>::From(this);
    _listener = toggle->onValueChanged.Add([self](bool isOn) {
        if (auto* me = self.get()) me->OnValueChanged(isOn);
    });
    _isSubscribedToEvents = true;
}

void ButtonToggle::UnSubscribeToEvents()
{
    if (!_isSubscribedToEvents) return;
    // Uses the cached handle and not Toggle(), since a fresh lookup could return a toggle that the
    // listener id does not belong to.
    if (auto* toggle = _toggle.get()) toggle->onValueChanged.Remove(_listener);
    _isSubscribedToEvents = false;
}

void ButtonToggle::Select()
{
    if (auto* toggle = Toggle()) toggle->SetIsOn(true);
}

void ButtonToggle::Deselect()
{
    if (auto* toggle = Toggle()) toggle->SetIsOn(false);
}

bool ButtonToggle::interactable() const
{
    // A const method cannot fill the cache, so until Toggle() has run this searches the object on
    // each call.
    const auto* toggle = _toggle.get() ? _toggle.get() : GetComponent<platform::ui::Toggle>();
    return toggle && toggle->interactable;
}

void ButtonToggle::SetInteractable(bool value)
{
    if (auto* toggle = Toggle()) toggle->interactable = value;
}

bool ButtonToggle::IsSelected() const
{
    const auto* toggle = _toggle.get() ? _toggle.get() : GetComponent<platform::ui::Toggle>();
    return toggle && toggle->isOn();
}

void ButtonToggle::SetIsSelected(bool value)
{
    if (auto* toggle = Toggle()) toggle->SetIsOn(value);
}

void ButtonToggle::OnValueChanged(bool isOn)
{
    if (isOn) OnSelected();
    else OnDeselected();
}

void ButtonToggle::PlaySound()
{
    if (auto* source = _audioSource.get()) source->Play();
}

void ButtonToggle::OnSelected()
{
    ShowSelectedAnimation(kAnimationSeconds);
    PlaySound();
    onSelected.Invoke(true);
}

void ButtonToggle::OnDeselected()
{
    ShowDeselectedAnimation(kAnimationSeconds);
    PlaySound();
    onDeselected.Invoke(true);
}

// Everything starts at once except the name group, which waits for room: at d = 0.2 it fades in
// from 0.15 s to 0.2 s, ending together with the growth.
Sequence ButtonToggle::ShowSelectedAnimation(float d)
{
    Sequence s = platform::tween::TweenManager::Current().NewSequence();
    s.SetId(kSequenceId);
    if (auto* element = _element.get())
        s.Insert(0.0f, platform::tween::DoPreferredSize(*element, _expandedSize, d).SetEase(Ease::OutQuad));
    if (auto* background = _background.get()) {
        // The image is resolved again when the callback runs, as it may have gone since the
        // sequence was built; the sprite name is copied for the same reason.
        s.InsertCallback(0.0f, [h = _background, sprite = _expandedBackground] {
            if (auto* b = h.get()) b->spriteName = sprite;
        });
        s.Insert(0.0f, platform::tween::DoColor(*background, _expandedBackgroundColor, d));
    }
    if (auto* label = _label.get()) s.Insert(0.0f, platform::tween::DoColor(*label, _expandedLabelColor, d));
    if (auto* icon = _icon.get()) s.Insert(0.0f, platform::tween::DoColor(*icon, _expandedLabelColor, d));
    if (auto* group = _nameGroup.get()) s.Insert(d * 0.75f, platform::tween::DoFade(*group, 1.0f, d * 0.25f));
    return s;
}

// Runs the other way round: at d = 0.2 the name is gone by 0.05 s, and the shrink runs from 0.02 s
// to 0.2 s.
Sequence ButtonToggle::ShowDeselectedAnimation(float d)
{
    Sequence s = platform::tween::TweenManager::Current().NewSequence();
    s.SetId(kSequenceId);
    if (auto* group = _nameGroup.get()) s.Insert(0.0f, platform::tween::DoFade(*group, 0.0f, d * 0.25f));
    if (auto* background = _background.get())
        s.Insert(0.0f, platform::tween::DoColor(*background, _normalBackgroundColor, d));
    if (auto* label = _label.get()) s.Insert(0.0f, platform::tween::DoColor(*label, _normalLabelColor, d));
    if (auto* icon = _icon.get()) s.Insert(0.0f, platform::tween::DoColor(*icon, _normalLabelColor, d));
    if (auto* element = _element.get())
        s.Insert(d * 0.1f, platform::tween::DoPreferredSize(*element, _normalSize, d * 0.9f).SetEase(Ease::OutQuad));
    if (_background.get()) {
        // The expanded sprite stays until 0.9 of the duration, 0.18 s of 0.2 s, so the normal one
        // appears only when the size is nearly back.
        s.InsertCallback(d * 0.9f, [h = _background, sprite = _normalBackground] {
            if (auto* b = h.get()) b->spriteName = sprite;
        });
    }
    return s;
}

} // namespace ui

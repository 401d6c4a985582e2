/*
 * Turns taps on a stock button into tab selection with a sound and a colour fade. Initialize hooks
 * the click, and OnClick ignores taps during a fade, then either selects the tab or, if it is
 * selected already, just plays the other sound. Selecting raises onSelected and starts the fade.
 * Selecting one tab does not deselect another here; that is left to whoever listens.
 */
#include "ui/buttons/FireTabButton.h"

#include "kernel/audio/ISoundService.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/WidgetShortcuts.h"

namespace ui {

using platform::engine::Handle;

FireTabButton::FireTabButton(const FireTabButton& other)
    : Component(other),
      platform::di::IInjectable(),
      _soundService(other._soundService),
      _background(other._background),
      _selectedColor(other._selectedColor),
      _nonSelectedColor(other._nonSelectedColor),
      _clickSound(other._clickSound),
      _noClickSound(other._noClickSound)
{
}

platform::di::NeedList FireTabButton::Needs() { return {platform::di::Need::Optional<kernel::ISoundService>()}; }

void FireTabButton::Inject(platform::di::Container& container)
{
    _soundService = container.TryResolve<kernel::ISoundService>();
}

void FireTabButton::Initialize()
{
    // This drops every subscriber, so listeners to onSelected must be added after Initialize.
    onSelected.Clear();
    // Runs before _button is looked up again, so the old listener leaves the button it was added
    // to and a second Initialize does not double the clicks.
    Dispose();
    _button = GetComponent<platform::ui::Button>();
    // The callback holds a handle, not `this`, so a click after the tab is destroyed finds null.
    const Handle<FireTabButton> self = Handle<FireTabButton>::From(this);
    if (auto* button = _button.get())
        _clickListener = button->AddListener([self] {
            if (auto* tab = self.get()) tab->OnClick();
        });
}

void FireTabButton::Dispose()
{
    if (auto* button = _button.get(); button && _clickListener != 0) button->RemoveListener(_clickListener);
    _clickListener = 0;
}

bool FireTabButton::Interactable() const
{
    const auto* button = _button.get();
    return button && button->interactable;
}

void FireTabButton::SetInteractable(bool interactable)
{
    if (auto* button = _button.get()) button->interactable = interactable;
}

void FireTabButton::OnClick()
{
    if (_isTransitioning || !Interactable()) return;
    if (_isSelected) {
        PlaySound(_noClickSound);
        return;
    }
    SetAsSelected();
    PlaySound(_clickSound);
}

void FireTabButton::PlaySound(const std::string& name) const
{
    if (_soundService && !name.empty()) _soundService->PlaySound(name);
}

// Checks neither Interactable nor a running fade, so code can select a tab that would refuse a
// tap.
void FireTabButton::SetAsSelected()
{
    _isSelected = true;
    // Listeners run before the new fade is started, but already see IsSelected as true.
    onSelected.Invoke(*this);
    ShowSelected();
}

void FireTabButton::SetAsDeselected()
{
    _isSelected = false;
    ShowDeselected();
}

platform::tween::Sequence FireTabButton::ShowSelected() { return Transition(_selectedColor); }

platform::tween::Sequence FireTabButton::ShowDeselected() { return Transition(_nonSelectedColor); }

platform::tween::Sequence FireTabButton::Transition(const glm::vec4& color)
{
    // The fade still running lands first, so its end state is never skipped.
    if (_sequence.Valid() && _sequence.IsActive()) _sequence.Complete();
    const Handle<FireTabButton> self = Handle<FireTabButton>::From(this);
    _sequence = platform::tween::TweenManager::Current().NewSequence();
    _sequence.AppendCallback([self] {
        if (auto* tab = self.get()) tab->_isTransitioning = true;
    });
    // Without a background an equal pause takes the fade's place, so taps are blocked for the same
    // time.
    if (auto* background = _background.get())
        _sequence.Append(platform::tween::DoColor(*background, color, TRANSITION_SECONDS));
    else
        _sequence.AppendInterval(TRANSITION_SECONDS);
    _sequence.AppendCallback([self] {
        if (auto* tab = self.get()) tab->_isTransitioning = false;
    });
    return _sequence;
}

} // namespace ui

/*
 * Runs a tab's selected state and the 0.2 s sequence that shows it. A click that passes the checks
 * goes to Select, which sets the flag, builds the sequence and then tells the listeners; Deselect
 * mirrors it. Both go through Animate, which swaps the two areas and resizes the tab.
 */
#include "ui/framework/TabButton.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/LayoutElement.h"
#include "ui/framework/UIAnimations.h"

namespace ui {

using platform::engine::Handle;

namespace {
constexpr float kTabDuration = 0.2f;
}

// Listeners, the running sequence and both flags are not copied and take their defaults. A new
// field has to be listed here, or a copy gets its default.
TabButton::TabButton(const TabButton& other)
    : ButtonBase(other),
      _nonSelectedArea(other._nonSelectedArea),
      _selectedArea(other._selectedArea),
      _resizableArea(other._resizableArea),
      _nonSelectedWidth(other._nonSelectedWidth),
      _selectedWidth(other._selectedWidth)
{
}

void TabButton::InitializeInternal()
{
    onSelected.Clear();
    onDeselected.Clear();
    _isSelected = false;
}

void TabButton::DisposeInternal()
{
    onSelected.Clear();
    onDeselected.Clear();
}

void TabButton::OnClickDetected()
{
    // A click on the tab already selected stops here, so the base click handling does not run for
    // it either.
    if (_isTransitioning || !IsInteractable() || _isSelected) return;
    Select();
    ButtonBase::OnClickDetected();
}

void TabButton::Select()
{
    _isSelected = true;
    ShowSelected();
    onSelected.Invoke(*this);
}

void TabButton::Deselect()
{
    _isSelected = false;
    ShowDeselected();
    onDeselected.Invoke(*this);
}

void TabButton::ShowSelected() { Animate(_selectedArea.get(), _nonSelectedArea.get(), _nonSelectedWidth, _selectedWidth); }

void TabButton::ShowDeselected()
{
    Animate(_nonSelectedArea.get(), _selectedArea.get(), _selectedWidth, _nonSelectedWidth);
}

void TabButton::Animate(platform::ui::CanvasGroup* shown, platform::ui::CanvasGroup* hidden, float fromWidth,
                        float toWidth)
{
    if (_sequence.Valid() && _sequence.IsActive()) _sequence.Complete();
    const Handle<TabButton> self = Handle<TabButton>::From(this);
    _sequence = platform::tween::TweenManager::Current().NewSequence();
    // Callbacks at both ends of the sequence write the flag, through a handle because the tab may
    // be gone by then.
    _sequence.AppendCallback([self] {
        if (auto* tab = self.get()) tab->_isTransitioning = true;
    });
    if (shown) _sequence.Append(UIAnimations::FadeIn(*shown, kTabDuration));
    if (hidden) _sequence.Join(UIAnimations::FadeOut(*hidden, kTabDuration));
    if (auto* area = _resizableArea.get()) {
        // With a layout element the preferred width is animated, otherwise the rect's size delta.
        if (area->GetComponent<platform::ui::LayoutElement>())
            _sequence.Join(UIAnimations::ResizeHorizontalLayout(*area, fromWidth, toWidth, kTabDuration));
        else
            _sequence.Join(UIAnimations::ResizeHorizontal(*area, fromWidth, toWidth, kTabDuration));
    }
    _sequence.AppendCallback([self] {
        if (auto* tab = self.get()) tab->_isTransitioning = false;
    });
}

} // namespace ui

/*
 * Runs a scrolling menu whose child widgets are gathered at initialization and then initialized,
 * ticked and disposed through one list of handles. A scroll request either jumps, glides at once
 * or, while the menu is hidden, is kept in _scrollTarget. PreShow puts the list at its top and
 * PostShow starts the kept glide from there. _scrollSequence holds the running glide and is killed
 * before another one replaces it.
 */
#include "ui/shop/ShopMenu.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/WidgetShortcuts.h"
#include "ui/framework/UIExtensions.h"
#include "ui/shop/ShopSpinWidget.h"

#include <algorithm>

namespace ui {

using platform::engine::Handle;

void ShopMenu::InitializeInternal()
{
    FireMenu::InitializeInternal();
    // Emptied first, so a repeated initialization does not list a widget twice.
    _shopElements.clear();
    if (gameObject())
        for (BaseWidget* widget : gameObject()->GetComponentsInChildren<BaseWidget>(true))
            _shopElements.push_back(Handle<BaseWidget>::From(widget));
    // A second pass, so the list is complete before a widget's own Initialize runs. Handles are
    // resolved at each use, and widgets that are gone are skipped.
    for (const auto& element : _shopElements)
        if (BaseWidget* widget = element.get()) widget->Initialize();
    if (ButtonBase* tab = _cardsButton.get()) tab->Initialize();
}

void ShopMenu::DisposeInternal()
{
    // Stopped before the widgets are disposed, so no glide goes on moving a list that is being
    // taken down.
    _scrollSequence.Kill(false);
    for (const auto& element : _shopElements)
        if (BaseWidget* widget = element.get()) widget->Dispose();
    _shopElements.clear();
    if (ButtonBase* tab = _cardsButton.get()) tab->Dispose();
    FireMenu::DisposeInternal();
}

void ShopMenu::SubscribeToEventsInternal()
{
    FireMenu::SubscribeToEventsInternal();
    ButtonBase* tab = _cardsButton.get();
    if (!tab || _listeningCards) return;
    const auto self = Handle<ShopMenu>::From(this);
    _cardsListener = tab->onClick.Add([self] {
        if (auto* shop = self.get()) shop->FocusOnCards();
    });
    _listeningCards = true;
}

void ShopMenu::UnSubscribeToEventsInternal()
{
    if (ButtonBase* tab = _cardsButton.get(); tab && _listeningCards) tab->onClick.Remove(_cardsListener);
    _listeningCards = false;
    FireMenu::UnSubscribeToEventsInternal();
}

// Works on the list built by InitializeInternal, so a call before that reaches no offer. The cast
// picks out the ShopSpinWidget entries; a null element casts to null and is skipped as well.
void ShopMenu::SetListener(IShopMenuEventsListener* listener)
{
    for (const auto& element : _shopElements)
        if (auto* offer = dynamic_cast<ShopSpinWidget*>(element.get())) offer->SetListener(listener);
}

void ShopMenu::FocusOnCards() { ScrollToTarget(_cardsContainer.get(), false); }

void ShopMenu::ScrollToTarget(platform::ui::RectTransform* target, bool instant)
{
    platform::ui::ScrollRect* scroll = scrollRect.get();
    if (!target || !scroll) return;
    if (instant) {
        UIExtensions::ScrollToCenter(*scroll, *target);
        return;
    }
    if (IsVisible()) {
        // Two glides at once would both write the vertical position, so the old one goes first.
        _scrollSequence.Kill(false);
        _scrollSequence = ScrollToCenter(*scroll, *target, SCROLL_SECONDS);
        return;
    }
    // One target is kept: a later request while hidden replaces the earlier one.
    _scrollTarget = Handle<platform::ui::RectTransform>::From(target);
}

platform::tween::Sequence ShopMenu::ScrollToCenter(platform::ui::ScrollRect& scroll,
                                                   const platform::ui::RectTransform& target, float duration)
{
    platform::ui::RectTransform* view = scroll.viewport.get();
    // Without a viewport the scroll object's own rectangle serves as the view; if that is missing
    // too, end stays equal to start and the glide goes nowhere.
    if (!view) view = scroll.GetComponent<platform::ui::RectTransform>();
    const float start = scroll.verticalNormalizedPosition();
    float end = start;
    if (view) {
        const UIExtensions::Box bounds = UIExtensions::TransformBoundsTo(&target, *view->transform());
        const float distance = view->rect().center().y - bounds.center.y;
        // The position runs from 1 at the top to 0 at the bottom. From 1.0, a normalized distance
        // of 0.3 gives 0.7; from 0.2, a distance of 0.5 gives -0.3, which is clamped to 0 so the
        // glide aims no further than the list's end.
        end = std::clamp(start - UIExtensions::NormalizeScrollDistance(scroll, 1, distance), 0.0f, 1.0f);
    }
    platform::tween::Sequence sequence = platform::tween::TweenManager::Current().NewSequence();
    // Linear inside: the sequence's ease alone shapes the glide, overshoot included.
    platform::tween::Tween glide = platform::tween::DoVerticalNormalizedPosition(scroll, end, duration);
    glide.SetEase(platform::tween::Ease::Linear);
    sequence.Append(glide);
    sequence.SetEase(platform::tween::Ease::OutBack);
    return sequence;
}

void ShopMenu::PreShow()
{
    FireMenu::PreShow();
    if (platform::ui::ScrollRect* scroll = scrollRect.get()) scroll->SetVerticalNormalizedPosition(1.0f);
}

void ShopMenu::PostShow()
{
    FireMenu::PostShow();
    platform::ui::RectTransform* target = _scrollTarget.get();
    platform::ui::ScrollRect* scroll = scrollRect.get();
    // Cleared after it has been read, whether or not a glide follows, so the request does not come
    // back at the next show.
    _scrollTarget = {};
    if (target && scroll) {
        _scrollSequence.Kill(false);
        _scrollSequence = ScrollToCenter(*scroll, *target, SCROLL_SECONDS);
    }
    // A tick of zero seconds updates the base and the child widgets right away, without moving
    // time on.
    TickInternal(0.0f);
}

void ShopMenu::TickInternal(float deltaTime)
{
    FireMenu::TickInternal(deltaTime);
    for (const auto& element : _shopElements)
        if (BaseWidget* widget = element.get()) widget->Tick(deltaTime);
}

} // namespace ui

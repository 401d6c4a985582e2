/*
 * Runs the life cycle of a menu: initialising, showing, hiding, focus, event subscription and sort
 * order. Show and Hide check the state at the call, then build a sequence of an opening step, the
 * subclass's animation and a closing step; _isTransitioning is raised by the first and lowered by
 * the last, where _isVisible also changes. These steps reach the menu through a handle and do
 * nothing if it is gone. Gaining focus subscribes to events and losing it unsubscribes, as does
 * Dispose.
 */
#include "ui/framework/Menu.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystemRenderer.h"
#include "platform/engine/Log.h"
#include "platform/engine/LogParts.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace ui {

using platform::engine::Handle;
using platform::engine::Log;
using platform::tween::Sequence;

platform::tween::Sequence Menu::NewSequence() { return platform::tween::TweenManager::Current().NewSequence(); }

platform::ui::CanvasGroup* Menu::canvasGroup() const { return _canvasGroup.get(); }
platform::ui::Canvas* Menu::canvas() const { return _canvas.get(); }

int Menu::SortingOrder() const
{
    const auto* c = _canvas.get();
    return c ? c->sortingOrder : 0;
}

void Menu::AppendDumpTags(std::vector<std::string>& tags) const
{
    // _isVisible changes only at the end of a transition, so a transitioning menu that is still
    // visible must be hiding. A focused, shown menu at order 5 gives "menu(visible focus sort=5)".
    const char* state = _isTransitioning ? (_isVisible ? "hiding" : "showing") : (_isVisible ? "visible" : "hidden");
    tags.push_back(std::string("menu(") + state + (_hasFocus ? " focus" : "") + " sort=" + std::to_string(SortingOrder()) +
                   ")");
}

void Menu::Initialize()
{
    if (_isInitialized) return;
    _canvas = Handle<platform::ui::Canvas>::From(GetComponent<platform::ui::Canvas>());
    _canvasGroup = Handle<platform::ui::CanvasGroup>::From(GetComponent<platform::ui::CanvasGroup>());
    InitializeInternal();
    // Read after InitializeInternal, so a subclass that switches its object on or off there
    // decides the starting state.
    _isVisible = gameObject() && gameObject()->activeInHierarchy();
    // The menu stack listens to the close button at every show. Taking the event's room now, at load,
    // spares a menu's first show in play its allocation (a removed handler's room is kept).
    onCloseButtonClicked.Remove(onCloseButtonClicked.Add([](Menu&) {}));
    _isInitialized = true;
}

void Menu::Dispose()
{
    // Unsubscribing comes first, so the subclass's unsubscribe hook still finds what
    // DisposeInternal takes down.
    UnSubscribeToEvents();
    DisposeInternal();
    _isInitialized = false;
}

void Menu::SubscribeToEvents()
{
    // Subscribing again drops the earlier listeners first, so the close handler is not added to
    // the button twice.
    if (_isSubscribedToEvents) UnSubscribeToEvents();
    if (auto* button = closeButton.get()) {
        _closeListener = button->onClick.Add([h = Handle<Menu>::From(this)] {
            if (Menu* menu = h.get()) menu->OnCloseButtonClicked();
        });
        _hasCloseListener = true;
    }
    SubscribeToEventsInternal();
    _isSubscribedToEvents = true;
}

void Menu::UnSubscribeToEvents()
{
    if (!_isSubscribedToEvents) return;
    UnSubscribeToEventsInternal();
    if (auto* button = closeButton.get(); button && _hasCloseListener) button->onClick.Remove(_closeListener);
    _hasCloseListener = false;
    _isSubscribedToEvents = false;
}

Sequence Menu::WarningOnly(std::string text)
{
    // A refused call still gets a sequence to append to or wait for; the warning is logged when
    // that sequence runs, which is why the step owns the text.
    Sequence sequence = NewSequence();
    sequence.AppendCallback([text = std::move(text)] { Log::Warning(text); });
    return sequence;
}

Sequence Menu::Show()
{
    if (_isTransitioning) return WarningOnly("#UI# Element " + MenuName() + " is transitioning. Show operation ignored.");
    if (_isVisible) return WarningOnly("#UI# Element " + MenuName() + " is already visible. Show operation ignored.");

    Sequence sequence = NewSequence();
    // ShowInternal runs during the call, ahead of PreShow, which waits for the first step; the
    // animation cannot count on anything PreShow sets up.
    Sequence animation = ShowInternal();
    const Handle<Menu> self = Handle<Menu>::From(this);
    sequence.AppendCallback([self] {
        Menu* menu = self.get();
        if (!menu) return;
        platform::engine::LogInfoParts({"#UI# Trying to show element ", menu->MenuName(), ""});
        menu->PreShow();
        menu->_isTransitioning = true;
        if (auto* group = menu->canvasGroup()) {
            group->interactable = false;
            group->blocksRaycasts = true;
        }
    });
    if (animation.Valid()) sequence.Append(animation);
    sequence.AppendCallback([self] {
        Menu* menu = self.get();
        if (!menu) return;
        platform::engine::LogInfoParts({"#UI# Element ", menu->MenuName(), " finished showing."});
        // The state is settled before PostShow and onShow, so a listener that calls Hide at once
        // is not refused.
        menu->_isVisible = true;
        menu->_isTransitioning = false;
        if (auto* group = menu->canvasGroup()) group->interactable = true;
        menu->_visibleElapsedTime = 0.0f;
        menu->PostShow();
        menu->onShow.Invoke(*menu);
    });
    return sequence;
}

Sequence Menu::Hide()
{
    if (_isTransitioning) return WarningOnly("#UI# Element " + MenuName() + " is transitioning. Hide operation ignored.");
    if (!_isVisible) return WarningOnly("#UI# Element " + MenuName() + " is already hidden. Hide operation ignored.");

    Sequence sequence = NewSequence();
    Sequence animation = HideInternal();
    const Handle<Menu> self = Handle<Menu>::From(this);
    sequence.AppendCallback([self] {
        Menu* menu = self.get();
        if (!menu) return;
        platform::engine::LogInfoParts({"#UI# Trying to hide element ", menu->MenuName(), ""});
        menu->PreHide();
        menu->_isTransitioning = true;
        if (auto* group = menu->canvasGroup()) group->interactable = false;
    });
    if (animation.Valid()) sequence.Append(animation);
    sequence.AppendCallback([self] {
        Menu* menu = self.get();
        if (!menu) return;
        // The spelling of this line is the one the logs have always carried.
        platform::engine::LogInfoParts({"#UI# Element ", menu->MenuName(), " finished hidding."});
        menu->_isVisible = false;
        menu->_isTransitioning = false;
        if (auto* group = menu->canvasGroup()) {
            // Interaction comes back on for the next use, while blocksRaycasts goes off so that
            // the hidden menu lets input through to what lies behind it.
            group->interactable = true;
            group->blocksRaycasts = false;
        }
        menu->PostHide();
        menu->onHide.Invoke(*menu);
    });
    return sequence;
}

void Menu::ShowInstantly()
{
    // Checks no state: the hooks run even if the menu is already visible.
    PreShow();
    _isVisible = true;
    _isTransitioning = false;
    ShowInstantlyInternal();
    PostShow();
}

void Menu::HideInstantly()
{
    PreHide();
    _isVisible = false;
    _isTransitioning = false;
    HideInstantlyInternal();
    PostHide();
}

void Menu::ChangeSortOrder(const std::string& layerName, int order)
{
    platform::ui::Canvas* own = _canvas.get();
    // The handle is empty until Initialize, so a menu sorted before that looks its canvas up
    // directly.
    if (!own) own = GetComponent<platform::ui::Canvas>();
    if (!own) {
        Log::Error("#UI# Menu " + MenuName() + " has no canvas; its sort order cannot change.");
        return;
    }
    const int old = own->sortingOrder;
    own->overrideSorting = true;
    own->sortingLayerName = layerName;
    own->sortingOrder = order;
    // Going from 10 to 50 the shift is 40, and a nested canvas at 12 ends at 52. Asking for the
    // same order again gives 0, so repeated calls do not pile up. The menu's own canvas is left
    // out of the walk below because it already has its new order.
    const int shift = order - old;
    // Walked once in place rather than gathered: a menu shows on an event's frame, which should not take
    // the heap.
    gameObject()->VisitTree(true, [shift, own](const platform::engine::GameObject& g) {
        for (const auto& c : g.Components()) {
            if (auto* renderer = dynamic_cast<platform::engine::ParticleSystemRenderer*>(c.get()))
                renderer->SetSortingOrder(renderer->sortingOrder() + shift);
            else if (auto* nested = dynamic_cast<platform::ui::Canvas*>(c.get()); nested && nested != own)
                nested->sortingOrder += shift;
        }
        return true;
    });
}

void Menu::GainFocus()
{
    _hasFocus = true;
    SubscribeToEvents();
    GainFocusInternal();
}

void Menu::LoseFocus()
{
    _hasFocus = false;
    UnSubscribeToEvents();
    LoseFocusInternal();
}

void Menu::OnAndroidBackButtonClicked()
{
    // Going through the button's click runs the other listeners on it too, and the menu's own
    // handler is among them only while subscribed; without a button the handler is called
    // directly.
    if (auto* button = closeButton.get()) button->onClick.Invoke();
    else OnCloseButtonClicked();
}

} // namespace ui

#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiDump.h"
#include "ui/framework/ButtonBase.h"

#include <string>

namespace ui {

class Menu;

// Raised with the menu it concerns.
using MenuEvent = platform::engine::Event<Menu&>;

// Base of every menu, screen and popup. It owns the show, hide and focus life cycle; concrete menus
// fill in their content and animations through the protected hooks. Show and Hide hand back the
// sequence that runs them, so callers can append to it or wait for it; nothing of it runs inside the
// call that built it.
class Menu : public platform::engine::Component, public platform::ui::IUiDumpTags {
public:
    Menu() = default;
    // A copy starts uninitialised, with the references of the original and no listeners.
    Menu(const Menu& other) : Component(other), closeButton(other.closeButton) {}

    MenuEvent onShow;
    MenuEvent onHide;
    MenuEvent onCloseButtonClicked;
    platform::engine::Handle<ButtonBase> closeButton;

    // Once; later calls do nothing until Dispose.
    void Initialize();
    virtual void Dispose();

    void SubscribeToEvents();
    void UnSubscribeToEvents();

    platform::tween::Sequence Show();
    platform::tween::Sequence Hide();
    // Immediate: no sequence, no events, the canvas group's switches untouched.
    void ShowInstantly();
    void HideInstantly();

    // Puts the menu's canvas on `layerName` at `order`, overriding its parents' sorting, and shifts every
    // nested canvas and particle renderer below it (inactive ones too) by the same amount, so what is
    // drawn inside the menu keeps its offsets.
    void ChangeSortOrder(const std::string& layerName, int order);

    void GainFocus();
    void LoseFocus();
    // Counts visible time and runs TickInternal, only while visible. Inline: the stack calls it for two
    // menus every frame.
    void Tick(float deltaTime)
    {
        if (!_isVisible) [[unlikely]] return;
        _visibleElapsedTime += deltaTime;
        TickInternal(deltaTime);
    }
    void OnAndroidBackButtonClicked();

    bool IsInitialized() const { return _isInitialized; }
    bool IsSubscribedToEvents() const { return _isSubscribedToEvents; }
    bool IsVisible() const { return _isVisible; }
    bool IsTransitioning() const { return _isTransitioning; }
    bool HasFocus() const { return _hasFocus; }
    // The canvas's sorting order; 0 without a canvas.
    int SortingOrder() const;
    const std::string& MenuName() const { return name(); }
    // menu(visible|hidden|showing|hiding[ focus] sort=<n>)
    void AppendDumpTags(std::vector<std::string>& tags) const override;

    static void JsonFields(platform::json::FieldList<Menu>& f) { f.Field("closeButton", &Menu::closeButton); }

protected:
    virtual void OnCloseButtonClicked() { onCloseButtonClicked.Invoke(*this); }
    virtual void InitializeInternal() = 0;
    virtual void DisposeInternal() = 0;
    virtual void SubscribeToEventsInternal() = 0;
    virtual void UnSubscribeToEventsInternal() = 0;
    virtual platform::tween::Sequence ShowInternal() = 0;
    virtual platform::tween::Sequence HideInternal() = 0;
    virtual void ShowInstantlyInternal() = 0;
    virtual void HideInstantlyInternal() = 0;
    virtual void PreShow() {}
    virtual void PostShow() {}
    virtual void PreHide() {}
    virtual void PostHide() {}
    virtual void TickInternal(float /*deltaTime*/) {}
    virtual void GainFocusInternal() {}
    virtual void LoseFocusInternal() {}

    float VisibleElapsedTime() const { return _visibleElapsedTime; }
    platform::ui::CanvasGroup* canvasGroup() const;
    platform::ui::Canvas* canvas() const;
    // A new sequence of the running application.
    static platform::tween::Sequence NewSequence();

    platform::engine::Handle<platform::ui::Canvas> _canvas;
    platform::engine::Handle<platform::ui::CanvasGroup> _canvasGroup;

private:
    friend class UISystem;
    // Where the stack's last show of this menu puts it, read by that show's first step: held here rather
    // than in the step, which then fits std::function's inline room with its two handles.
    struct StackPlacement {
        platform::engine::Handle<Menu> previous;
        int sortOrder = 0;
    };

    platform::tween::Sequence WarningOnly(std::string text);

    StackPlacement _stackPlacement;
    bool _isInitialized = false;
    bool _isSubscribedToEvents = false;
    bool _isVisible = false;
    bool _isTransitioning = false;
    bool _hasFocus = false;
    float _visibleElapsedTime = 0.0f;
    platform::engine::Event<>::Id _closeListener = 0;
    bool _hasCloseListener = false;
};

} // namespace ui

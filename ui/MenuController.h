#pragma once

#include "platform/di/IInjectable.h"
#include "platform/engine/Handle.h"
#include "platform/engine/OwnerTicket.h"
#include "platform/tween/Sequence.h"

#include <functional>
#include <memory>

namespace ui {

class FireUISystem;
class Menu;

// What every menu controller shares, whatever its menu's type: the interface root, the subscription
// flag and the show and hide through the menu stack.
class MenuControllerBase : public platform::di::IInjectable, public std::enable_shared_from_this<MenuControllerBase> {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    // The menu first, then the controller's own part.
    void Initialize();
    // The controller's own part first, then the menu.
    void Dispose();
    void SubscribeToEvents();
    void UnSubscribeToEvents();
    // Subscribes at the call, whatever the stack then does; PostShow runs after the stack's own steps,
    // also when the stack refused the menu.
    platform::tween::Sequence ShowMenu();
    // Unsubscribes at the call; PostHide runs after the stack's own steps, also when the stack refused.
    platform::tween::Sequence HideMenu();

    // The menu reads as visible once its show has finished, and until its hide has.
    bool IsVisible() const;
    bool IsSubscribedToEvents() const { return isSubscribedToEvents; }
    virtual Menu* BaseMenu() const = 0;

    platform::engine::Handle<FireUISystem> uiSystem; // a scene component: goes with its scene

protected:
    virtual void InitializeInternal() {}
    virtual void DisposeInternal() {}
    virtual void SubscribeToEventsInternal() {}
    virtual void UnSubscribeToEventsInternal() {}
    virtual void PreShow() {}
    virtual void PostShow() {}
    virtual void PreHide() {}
    virtual void PostHide() {}

    bool isSubscribedToEvents = false;

private:
    // Runs `Step` on this controller when the sequence reaches it, unless the controller is gone by then.
    template <void (MenuControllerBase::*Step)()>
    std::function<void()> Later();

    platform::engine::OwnerTicket _later;
};

// The plain controller of one menu T, bound as a single by the interface installer. T is found in the
// container, where the installer binds the scene's instance.
template <class T>
class MenuController : public MenuControllerBase {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    Menu* BaseMenu() const override;
    T* GetMenu() const { return menu.get(); }

    // A handle: the menu is a scene component and goes with its scene.
    platform::engine::Handle<T> menu;
};

} // namespace ui

#include "ui/MenuController.inl"

/*
 * Drives a menu through its life on behalf of its controller: initialising, event subscription,
 * showing, hiding and disposal. Show and hide do their Pre hook and the subscription change at the
 * call, then return a sequence made of the stack's own steps followed by the Post hook. Subclasses
 * fill in the hooks; the order is fixed here.
 */
#include "ui/MenuController.h"

#include "platform/engine/Log.h"
#include "platform/tween/TweenManager.h"
#include "ui/FireUISystem.h"

namespace ui {

using platform::tween::Sequence;

platform::di::NeedList MenuControllerBase::Needs() { return {platform::di::Need::Optional<FireUISystem>()}; }

void MenuControllerBase::Inject(platform::di::Container& container)
{
    // Null when no interface root is bound; ShowMenu and HideMenu then log an error and their
    // sequence holds only the Post step.
    uiSystem = container.TryResolve<FireUISystem>().get();
    // The ticket's slot is taken at load, not by the first show, which comes on an event's frame and would
    // grow the shared table of slots there.
    (void)_later.ref(this);
}

void MenuControllerBase::Initialize()
{
    (void)_later.ref(this);
    if (Menu* m = BaseMenu()) m->Initialize();
    InitializeInternal();
}

void MenuControllerBase::Dispose()
{
    DisposeInternal();
    if (Menu* m = BaseMenu()) m->Dispose();
}

void MenuControllerBase::SubscribeToEvents()
{
    // Showing a menu twice without a hide drops the first subscription before making the second,
    // so handlers do not pile up.
    if (isSubscribedToEvents) UnSubscribeToEvents();
    SubscribeToEventsInternal();
    isSubscribedToEvents = true;
}

void MenuControllerBase::UnSubscribeToEvents()
{
    if (!isSubscribedToEvents) return;
    UnSubscribeToEventsInternal();
    isSubscribedToEvents = false;
}

template <void (MenuControllerBase::*Step)()>
std::function<void()> MenuControllerBase::Later()
{
    // Captures a ticket reference, not this, because the sequence may outlive the controller. Step
    // is called through a member pointer, so a subclass's override of a virtual hook is the one
    // that runs.
    return [ref = _later.ref(this)] {
        if (auto* self = ref.get<MenuControllerBase>()) (self->*Step)();
    };
}

bool MenuControllerBase::IsVisible() const
{
    const Menu* m = BaseMenu();
    return m && m->IsVisible();
}

Sequence MenuControllerBase::ShowMenu()
{
    PreShow();
    SubscribeToEvents();
    Sequence sequence = platform::tween::TweenManager::Current().NewSequence();
    if (uiSystem) sequence.Append(uiSystem->ShowMenu(BaseMenu()));
    else platform::engine::Log::Error("#UI# A menu controller has no interface root; its menu cannot be shown.");
    sequence.AppendCallback(Later<&MenuControllerBase::PostShow>());
    return sequence;
}

Sequence MenuControllerBase::HideMenu()
{
    PreHide();
    UnSubscribeToEvents();
    Sequence sequence = platform::tween::TweenManager::Current().NewSequence();
    if (uiSystem) sequence.Append(uiSystem->HideMenu(BaseMenu()));
    else platform::engine::Log::Error("#UI# A menu controller has no interface root; its menu cannot be hidden.");
    sequence.AppendCallback(Later<&MenuControllerBase::PostHide>());
    return sequence;
}

} // namespace ui

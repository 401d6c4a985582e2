/*
 * Runs the show, hide and close behaviour shared by the game's screens and popups. Showing and
 * hiding each build one tween sequence, kept in _sequence so that the next call can finish it
 * before starting its own. The close button sends an event to the interface flow and hides nothing
 * itself. Menus with _showHeader set lift the top bar above themselves before the show and on
 * focus, and give it back after the hide.
 */
#include "ui/FireMenu.h"

#include "kernel/audio/ISoundService.h"
#include "kernel/fsm/IFsm.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/FireHeader.h"
#include "ui/FireUISystem.h"
#include "ui/framework/UIAnimations.h"

namespace ui {

using platform::tween::Sequence;

platform::di::NeedList FireMenu::Needs()
{
    return {platform::di::Need::Optional<FireUISystem>(), platform::di::Need::Optional<kernel::ISoundService>()};
}

void FireMenu::Inject(platform::di::Container& container)
{
    InjectDependencies(container.TryResolve<FireUISystem>(), container.TryResolve<kernel::ISoundService>());
}

FireUISystem* FireMenu::UISystemRef() const { return _uISystem.get(); }

void FireMenu::InjectDependencies(std::shared_ptr<FireUISystem> uiSystem, std::shared_ptr<kernel::ISoundService> soundService)
{
    // The menu keeps a handle made from the raw pointer and lets its share of the interface root
    // go; the sound service is kept as a shared owner.
    _uISystem = uiSystem.get();
    _soundService = std::move(soundService);
}

void FireMenu::OnCloseButtonClicked()
{
    kernel::IFsm* flow = _uISystem ? _uISystem->UiFlow() : nullptr;
    if (!flow) {
        platform::engine::Log::Error("#UI# " + MenuName() + " has no UI flow; its close event " + _closeFSMEvent +
                                     " is dropped.");
        return;
    }
    flow->SendEvent(_closeFSMEvent);
}

void FireMenu::InitializeInternal()
{
    if (MenuAnimation* animation = _menuAnimation.get()) animation->Initialize();
}

void FireMenu::DisposeInternal()
{
    if (MenuAnimation* animation = _menuAnimation.get()) animation->Dispose();
}

void FireMenu::CompleteRunningSequence()
{
    // A sequence that was never made, or has already ended, is skipped; clearing the member then
    // keeps a later call from finishing the same one twice.
    if (_sequence.Valid() && _sequence.IsActive()) _sequence.Complete();
    _sequence = {};
}

Sequence FireMenu::ShowInternal()
{
    MenuAnimation* animation = _menuAnimation.get();
    platform::ui::CanvasGroup* group = canvasGroup();
    // The interrupted sequence ends first, so its last values do not overwrite the new start.
    CompleteRunningSequence();
    // A plain fade starts from nothing, so the menu is seen to fade in; an animation puts the menu into
    // its own start state and only needs the group fully opaque.
    if (group) group->alpha = animation ? 1.0f : 0.0f;
    _sequence = NewSequence();
    if (animation) _sequence.Append(animation->Show());
    else if (group) _sequence.Append(UIAnimations::FadeIn(*group, FADE_SECONDS));
    return _sequence;
}

Sequence FireMenu::HideInternal()
{
    CompleteRunningSequence();
    _sequence = NewSequence();
    // Unlike the show, no start alpha is set here. With neither an animation nor a canvas group
    // the sequence stays empty.
    if (MenuAnimation* animation = _menuAnimation.get()) _sequence.Append(animation->Hide());
    else if (platform::ui::CanvasGroup* group = canvasGroup()) _sequence.Append(UIAnimations::FadeOut(*group, FADE_SECONDS));
    return _sequence;
}

void FireMenu::ShowInstantlyInternal()
{
    if (gameObject()) gameObject()->SetActive(true);
    if (platform::ui::CanvasGroup* group = canvasGroup()) group->alpha = 1.0f;
}

void FireMenu::HideInstantlyInternal()
{
    if (gameObject()) gameObject()->SetActive(false);
    if (platform::ui::CanvasGroup* group = canvasGroup()) group->alpha = 0.0f;
}

void FireMenu::RaiseHeader()
{
    if (!_showHeader || !_uISystem) return;
    // A menu at order 10 puts the bar at 11. This runs again on focus because a menu shown on top
    // may have raised the bar to its own order.
    if (FireHeader* header = _uISystem->Header()) header->ChangeSortingOrder(SortingOrder() + 1);
}

void FireMenu::PreShow() { RaiseHeader(); }

void FireMenu::GainFocusInternal() { RaiseHeader(); }

void FireMenu::PostHide()
{
    if (!_showHeader || !_uISystem) return;
    if (FireHeader* header = _uISystem->Header()) header->ResetSortingLayer();
}

} // namespace ui

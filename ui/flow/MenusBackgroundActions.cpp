/*
 * Every backdrop action runs the same steps here: find the backdrop, ready it, then tween its size
 * delta to a target. Subclasses supply the target size, the preparation, the duration and, for
 * hiding, a last step on arrival. The action finishes at once or when the tween completes,
 * depending on `waitForAnimation`.
 */
#include "ui/flow/MenusBackgroundActions.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/WidgetShortcuts.h"
#include "platform/ui/RectTransform.h"
#include "ui/FireUISystem.h"

namespace ui {

using platform::ui::RectTransform;

void MenusBackgroundAction::KillTweens(RectTransform& backdrop, bool complete)
{
    platform::tween::TweenManager::Current().Kill(&backdrop, complete);
}

void MenusBackgroundAction::OnEnter()
{
    RectTransform* backdrop = uiSystem ? uiSystem->menusBackground.get() : nullptr;
    // With nothing to resize the action still finishes, so it does not stay active waiting for a
    // tween that was never started.
    if (!backdrop) {
        LogMissing(uiSystem ? "the interface has no menus background" : "no interface root");
        Finish();
        return;
    }
    BeginEntry();
    // Preparation must come before the resize is made: it kills the tweens held under the
    // backdrop.
    Prepare(*backdrop);
    // The size is reached through the size delta, whatever the backdrop's anchors stretch.
    const glm::vec2 size = TargetSize(*backdrop);
    // The size delta is what remains after the anchors' share of the parent. In a parent 2000
    // high, anchors from 0 to 1 and a target of 302 give 302 - 2000 = -1698; anchors that coincide
    // give 302.
    const glm::vec2 delta = size - backdrop->ParentSize() * (backdrop->anchorMax() - backdrop->anchorMin());
    platform::tween::Tween resize = platform::tween::DoSizeDelta(*backdrop, delta, Duration());
    if (!waitForAnimation.Get()) {
        Finish();
        return;
    }
    platform::engine::Handle<RectTransform> handle(backdrop);
    // The handle is read again on completion: if the backdrop has gone, `Arrived` is skipped but
    // the action still finishes.
    resize.OnComplete(ForThisEntry([handle](UIBaseAction& self) {
        if (RectTransform* rect = handle.get()) static_cast<MenusBackgroundAction&>(self).Arrived(*rect);
        self.Finish();
    }));
}

glm::vec2 ExpandMenusBackground::TargetSize(const RectTransform& backdrop) const { return backdrop.ParentSize(); }

void ExpandMenusBackground::Prepare(RectTransform& backdrop)
{
    KillTweens(backdrop, true);
    // Activation follows the kill, so the backdrop ends up active even if completing an earlier
    // close switches it off.
    if (auto* object = backdrop.gameObject()) object->SetActive(true);
}

glm::vec2 ShrinkMenusBackground::TargetSize(const RectTransform&) const
{
    return {static_cast<float>(platform::engine::Screen::width()), STRIP_HEIGHT};
}

// Running tweens stop where they stand, so narrowing starts from the current size without a jump
// to their end.
void ShrinkMenusBackground::Prepare(RectTransform& backdrop) { KillTweens(backdrop, false); }

glm::vec2 HideMenusBackground::TargetSize(const RectTransform&) const
{
    return {static_cast<float>(platform::engine::Screen::width()), 0.0f};
}

void HideMenusBackground::Prepare(RectTransform& backdrop) { KillTweens(backdrop, true); }

void HideMenusBackground::Arrived(RectTransform& backdrop)
{
    if (auto* object = backdrop.gameObject()) object->SetActive(false);
}

} // namespace ui

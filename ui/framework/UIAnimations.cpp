/*
 * Builds the fade, move, resize and scale sequences that menus and tabs play. A value to be kept,
 * such as the other coordinate, is read when the method is called; a start state is written by a
 * callback when the sequence plays, ahead of the tweens. Appearing sequences switch the group's
 * object on first, disappearing ones switch it off last. The file-local setters run in those
 * callbacks and check their handle, while the tween builders run during the call, when the group
 * is there.
 */
#include "ui/framework/UIAnimations.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/tween/WidgetShortcuts.h"

#include <functional>

namespace ui {

using platform::engine::Handle;
using platform::tween::Ease;
using platform::tween::Sequence;
using platform::tween::Tween;
using platform::tween::TweenManager;
using platform::ui::CanvasGroup;
using platform::ui::RectTransform;

namespace {

using GroupHandle = Handle<CanvasGroup>;

// Called from callbacks, possibly long after the sequence was built: a group gone by then is
// skipped.
void SetActive(const GroupHandle& h, bool active)
{
    if (CanvasGroup* g = h.get()) g->gameObject()->SetActive(active);
}

void SetAlpha(const GroupHandle& h, float alpha)
{
    if (CanvasGroup* g = h.get()) g->alpha = alpha;
}

void SetScale(const GroupHandle& h, float scale)
{
    if (CanvasGroup* g = h.get()) g->transform()->SetLocalScale(glm::vec3(scale));
}

RectTransform* RectOf(const GroupHandle& h)
{
    CanvasGroup* g = h.get();
    return g ? &RectTransform::Of(*g->gameObject()) : nullptr;
}

void SetPosition(const GroupHandle& h, glm::vec2 position)
{
    if (RectTransform* r = RectOf(h)) r->SetAnchoredPosition(position);
}

void SetSize(const GroupHandle& h, glm::vec2 size)
{
    if (RectTransform* r = RectOf(h)) r->SetSizeDelta(size);
}

// Each tween names what it writes as its target, so a kill or completion by target reaches it.
Tween AlphaTo(const GroupHandle& h, float end, float duration) { return platform::tween::DoFade(*h.get(), end, duration); }

// Dereferences the handle unchecked, as the other tween builders do, so it belongs in the building
// call and not in a callback.
Tween ScaleTo(const GroupHandle& h, float end, float duration)
{
    return platform::tween::DoScale(*h.get()->transform(), end, duration);
}

Tween MoveTo(const GroupHandle& h, glm::vec2 end, float duration)
{
    return platform::tween::DoAnchorPos(*RectOf(h), end, duration);
}

Tween SizeTo(const GroupHandle& h, glm::vec2 end, float duration)
{
    return platform::tween::DoSizeDelta(*RectOf(h), end, duration);
}

// The group's layout element, added when it has none yet.
platform::ui::LayoutElement& ElementOf(CanvasGroup& group)
{
    auto* element = group.GetComponent<platform::ui::LayoutElement>();
    // Added during the building call and left on the object afterwards, even if the sequence never
    // plays.
    return element ? *element : *group.gameObject()->AddComponent<platform::ui::LayoutElement>();
}

// Writes both sides, so callers also pass the side they want to keep.
void SetPreferred(const Handle<platform::ui::LayoutElement>& h, glm::vec2 size)
{
    if (auto* e = h.get()) {
        e->SetPreferredWidth(size.x);
        e->SetPreferredHeight(size.y);
    }
}

glm::vec2 CurrentPosition(CanvasGroup& group) { return RectTransform::Of(*group.gameObject()).anchoredPosition(); }
glm::vec2 CurrentSize(CanvasGroup& group) { return RectTransform::Of(*group.gameObject()).sizeDelta(); }

} // namespace

// No start alpha is set: a group at 0.4 fades from 0.4 to 1, and one already at 1 is just switched
// on.
Sequence UIAnimations::FadeIn(Group& group, float duration)
{
    const GroupHandle h = GroupHandle::From(&group);
    Sequence s = TweenManager::Current().NewSequence();
    s.AppendCallback([h] { SetActive(h, true); });
    s.Append(AlphaTo(h, 1.0f, duration));
    return s;
}

Sequence UIAnimations::FadeOut(Group& group, float duration)
{
    const GroupHandle h = GroupHandle::From(&group);
    Sequence s = TweenManager::Current().NewSequence();
    s.Append(AlphaTo(h, 0.0f, duration));
    // Comes last, since a group switched off earlier would vanish before its fade was seen.
    s.AppendCallback([h] { SetActive(h, false); });
    return s;
}

// Both x values are anchored positions, and y stays as it is at the call: with startX -300, finalX
// 0 and y 40, the group goes from (-300, 40) to (0, 40).
Sequence UIAnimations::AppearHorizontal(Group& group, float startX, float finalX, float duration)
{
    const GroupHandle h = GroupHandle::From(&group);
    const float y = CurrentPosition(group).y;
    Sequence s = TweenManager::Current().NewSequence();
    // Done when the sequence plays, not at the call, so a sequence placed late in another one
    // leaves the group untouched until its turn.
    s.AppendCallback([h, startX, y] {
        SetActive(h, true);
        SetAlpha(h, 0.0f);
        SetPosition(h, {startX, y});
    });
    s.Append(AlphaTo(h, 1.0f, duration));
    s.Join(MoveTo(h, {finalX, y}, duration));
    return s;
}

// Unlike in AppearHorizontal, both x values are offsets from the position at the call: at (100,
// 40), with startX 0 and finalX -300, the group goes from (100, 40) to (-200, 40). It stays there
// once switched off.
Sequence UIAnimations::DisappearHorizontal(Group& group, float startX, float finalX, float duration)
{
    const GroupHandle h = GroupHandle::From(&group);
    const glm::vec2 current = CurrentPosition(group);
    Sequence s = TweenManager::Current().NewSequence();
    s.AppendCallback([h, current, startX] {
        // The fade starts from full alpha, whatever an earlier animation left.
        SetAlpha(h, 1.0f);
        SetPosition(h, current + glm::vec2(startX, 0.0f));
    });
    s.Append(AlphaTo(h, 0.0f, duration));
    s.Join(MoveTo(h, current + glm::vec2(finalX, 0.0f), duration));
    s.AppendCallback([h] { SetActive(h, false); });
    return s;
}

// Both y values are anchored positions, and x is kept from the call.
Sequence UIAnimations::AppearVertical(Group& group, float startY, float finalY, float duration)
{
    const GroupHandle h = GroupHandle::From(&group);
    const float x = CurrentPosition(group).x;
    Sequence s = TweenManager::Current().NewSequence();
    s.AppendCallback([h, startY, x] {
        SetActive(h, true);
        SetAlpha(h, 0.0f);
        SetPosition(h, {x, startY});
    });
    s.Append(AlphaTo(h, 1.0f, duration));
    s.Join(MoveTo(h, {x, finalY}, duration));
    return s;
}

// The y values are offsets, as the x values are in DisappearHorizontal: from y 20, with startY 0
// and finalY -800, the group ends at y -780.
Sequence UIAnimations::DisappearVertical(Group& group, float startY, float finalY, float duration)
{
    const GroupHandle h = GroupHandle::From(&group);
    const glm::vec2 current = CurrentPosition(group);
    Sequence s = TweenManager::Current().NewSequence();
    s.AppendCallback([h, current, startY] {
        SetAlpha(h, 1.0f);
        SetPosition(h, current + glm::vec2(0.0f, startY));
    });
    s.Append(AlphaTo(h, 0.0f, duration));
    s.Join(MoveTo(h, current + glm::vec2(0.0f, finalY), duration));
    s.AppendCallback([h] { SetActive(h, false); });
    return s;
}

// Animates the size delta and leaves active state and alpha alone; the height stays the one read
// at the call.
Sequence UIAnimations::ResizeHorizontal(Group& group, float startWidth, float finalWidth, float duration)
{
    const GroupHandle h = GroupHandle::From(&group);
    const float height = CurrentSize(group).y;
    Sequence s = TweenManager::Current().NewSequence();
    s.AppendCallback([h, startWidth, height] { SetSize(h, {startWidth, height}); });
    s.Append(SizeTo(h, {finalWidth, height}, duration));
    return s;
}

Sequence UIAnimations::ResizeVertical(Group& group, float startHeight, float finalHeight, float duration)
{
    const GroupHandle h = GroupHandle::From(&group);
    const float width = CurrentSize(group).x;
    Sequence s = TweenManager::Current().NewSequence();
    s.AppendCallback([h, startHeight, width] { SetSize(h, {width, startHeight}); });
    s.Append(SizeTo(h, {width, finalHeight}, duration));
    return s;
}

// Animates the layout element's preferred size in place of the size delta. The height kept is the
// preferred one, which need not match the rect's.
Sequence UIAnimations::ResizeHorizontalLayout(Group& group, float startWidth, float finalWidth, float duration)
{
    auto& element = ElementOf(group);
    const Handle<platform::ui::LayoutElement> h = Handle<platform::ui::LayoutElement>::From(&element);
    const float height = element.preferredHeight();
    Sequence s = TweenManager::Current().NewSequence();
    s.AppendCallback([h, startWidth, height] { SetPreferred(h, {startWidth, height}); });
    s.Append(platform::tween::DoPreferredSize(element, {finalWidth, height}, duration));
    return s;
}

Sequence UIAnimations::ResizeVerticalLayout(Group& group, float startHeight, float finalHeight, float duration)
{
    auto& element = ElementOf(group);
    const Handle<platform::ui::LayoutElement> h = Handle<platform::ui::LayoutElement>::From(&element);
    const float width = element.preferredWidth();
    Sequence s = TweenManager::Current().NewSequence();
    s.AppendCallback([h, startHeight, width] { SetPreferred(h, {width, startHeight}); });
    s.Append(platform::tween::DoPreferredSize(element, {width, finalHeight}, duration));
    return s;
}

// Fade and resize share one duration, so full alpha and the final width are reached together.
Sequence UIAnimations::AppearResizingHorizontal(Group& group, float startWidth, float finalWidth, float duration)
{
    const GroupHandle h = GroupHandle::From(&group);
    const float height = CurrentSize(group).y;
    Sequence s = TweenManager::Current().NewSequence();
    s.AppendCallback([h, startWidth, height] {
        SetActive(h, true);
        SetAlpha(h, 0.0f);
        SetSize(h, {startWidth, height});
    });
    s.Append(AlphaTo(h, 1.0f, duration));
    s.Join(SizeTo(h, {finalWidth, height}, duration));
    return s;
}

// The widths are absolute, unlike the offsets of DisappearHorizontal; the group keeps finalWidth
// after it is switched off.
Sequence UIAnimations::DisappearResizingHorizontal(Group& group, float startWidth, float finalWidth, float duration)
{
    const GroupHandle h = GroupHandle::From(&group);
    const float height = CurrentSize(group).y;
    Sequence s = TweenManager::Current().NewSequence();
    s.AppendCallback([h, startWidth, height] {
        SetAlpha(h, 1.0f);
        SetSize(h, {startWidth, height});
    });
    s.Append(AlphaTo(h, 0.0f, duration));
    s.Join(SizeTo(h, {finalWidth, height}, duration));
    s.AppendCallback([h] { SetActive(h, false); });
    return s;
}

// Grows from 0 past full size and settles at 1. On the usual back curve a bounciness of 1.7 peaks
// near 1.1 at about 58% of the time, 0.116 s into a 0.2 s run.
Sequence UIAnimations::BouncyScaleIn(Group& group, float bounciness, float duration)
{
    const GroupHandle h = GroupHandle::From(&group);
    Sequence s = TweenManager::Current().NewSequence();
    s.AppendCallback([h] {
        SetActive(h, true);
        SetScale(h, 0.0f);
    });
    Tween grow = ScaleTo(h, 1.0f, duration);
    grow.SetEase(Ease::OutBack, bounciness);
    s.Append(grow);
    return s;
}

// Swells before it shrinks: on the usual back curve 1.7 takes the scale to about 1.1 at 42% of the
// time, then down to 0. The scale stays 0 afterwards, so FadeIn alone would not bring the group
// back into view; BouncyScaleIn does.
Sequence UIAnimations::BouncyScaleOut(Group& group, float bounciness, float duration)
{
    const GroupHandle h = GroupHandle::From(&group);
    Sequence s = TweenManager::Current().NewSequence();
    s.AppendCallback([h] { SetScale(h, 1.0f); });
    Tween shrink = ScaleTo(h, 0.0f, duration);
    shrink.SetEase(Ease::InBack, bounciness);
    s.Append(shrink);
    s.AppendCallback([h] { SetActive(h, false); });
    return s;
}

} // namespace ui

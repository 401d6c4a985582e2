#include "ui/framework/UIAnimations.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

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

void SetPosition(const GroupHandle& h, glm::vec2 position)
{
    if (CanvasGroup* g = h.get()) RectTransform::Of(*g->gameObject()).SetAnchoredPosition(position);
}

Tween AlphaTo(const GroupHandle& h, float end, float duration)
{
    return TweenManager::Current().To<float>(
        [h] { CanvasGroup* g = h.get(); return g ? g->alpha : 0.0f; }, [h](float v) { SetAlpha(h, v); }, end,
        duration);
}

Tween ScaleTo(const GroupHandle& h, float end, float duration)
{
    return TweenManager::Current().To<float>(
        [h] { CanvasGroup* g = h.get(); return g ? g->transform()->localScale().x : 0.0f; },
        [h](float v) { SetScale(h, v); }, end, duration);
}

Tween MoveTo(const GroupHandle& h, glm::vec2 end, float duration)
{
    return TweenManager::Current().To<glm::vec2>(
        [h] { CanvasGroup* g = h.get(); return g ? RectTransform::Of(*g->gameObject()).anchoredPosition() : glm::vec2(0.0f); },
        [h](glm::vec2 v) { SetPosition(h, v); }, end, duration);
}

glm::vec2 CurrentPosition(CanvasGroup& group) { return RectTransform::Of(*group.gameObject()).anchoredPosition(); }

} // namespace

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
    s.AppendCallback([h] { SetActive(h, false); });
    return s;
}

Sequence UIAnimations::AppearHorizontal(Group& group, float startX, float finalX, float duration)
{
    const GroupHandle h = GroupHandle::From(&group);
    const float y = CurrentPosition(group).y;
    Sequence s = TweenManager::Current().NewSequence();
    s.AppendCallback([h, startX, y] {
        SetActive(h, true);
        SetAlpha(h, 0.0f);
        SetPosition(h, {startX, y});
    });
    s.Append(AlphaTo(h, 1.0f, duration));
    s.Join(MoveTo(h, {finalX, y}, duration));
    return s;
}

Sequence UIAnimations::DisappearHorizontal(Group& group, float startX, float finalX, float duration)
{
    const GroupHandle h = GroupHandle::From(&group);
    const glm::vec2 current = CurrentPosition(group);
    Sequence s = TweenManager::Current().NewSequence();
    s.AppendCallback([h, current, startX] {
        SetAlpha(h, 1.0f);
        SetPosition(h, current + glm::vec2(startX, 0.0f));
    });
    s.Append(AlphaTo(h, 0.0f, duration));
    s.Join(MoveTo(h, current + glm::vec2(finalX, 0.0f), duration));
    s.AppendCallback([h] { SetActive(h, false); });
    return s;
}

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

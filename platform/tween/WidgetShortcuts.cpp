/*
 * Builds tweens that each animate one property of a widget or audio source, from a getter, a
 * setter, an end value and a duration handed to the current TweenManager. Every shortcut passes
 * its new tween through Bind, which makes the component the target and installs a liveness test.
 * The getter and setter hold a raw pointer to the component, so they rely on that test to keep
 * them from running once it is destroyed.
 */
#include "platform/tween/WidgetShortcuts.h"

#include "platform/engine/AudioSource.h"
#include "platform/engine/Handle.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace platform::tween {

using platform::engine::Handle;

namespace {

// Targets the component and ends the tween silently once the component is gone.
template <class C>
Tween Bind(Tween tween, C& component)
{
    // Taken while the reference is known to be good. The test below copies the handle and asks it
    // each time, so it never has to touch the raw pointer.
    Handle<C> handle = Handle<C>::From(&component);
    // The target is the component's address, not its game object's: a size tween and an anchor
    // tween on one rect share a target, while a fade on the same object's group has another.
    tween.SetTarget(&component);
    // A tween without a node is returned with no test, since there is nothing to hang it on.
    if (tween.NodePtr()) tween.NodePtr()->alive = [handle] { return handle.get() != nullptr; };
    return tween;
}

} // namespace

Tween DoFade(platform::ui::CanvasGroup& group, float end, float duration)
{
    // Both lambdas copy this pointer, as they outlive the call.
    auto* p = &group;
    return Bind(TweenManager::Current().To<float>([p] { return p->alpha; }, [p](float v) { p->alpha = v; }, end, duration),
                group);
}

Tween DoAnchorPos(platform::ui::RectTransform& rect, const glm::vec2& end, float duration)
{
    auto* p = &rect;
    // Writes both axes at every step, so an x or y tween running on the same rect would compete
    // with it.
    return Bind(TweenManager::Current().To<glm::vec2>([p] { return p->anchoredPosition(); },
                                                      [p](glm::vec2 v) { p->SetAnchoredPosition(v); }, end, duration),
                rect);
}

Tween DoAnchorPosX(platform::ui::RectTransform& rect, float end, float duration)
{
    auto* p = &rect;
    // Reads and passes x alone, which lets a separate tween with its own timing drive y.
    return Bind(TweenManager::Current().To<float>([p] { return p->anchoredPosition().x; },
                                                  [p](float v) { p->SetAnchoredPositionX(v); }, end, duration),
                rect);
}

Tween DoAnchorPosY(platform::ui::RectTransform& rect, float end, float duration)
{
    auto* p = &rect;
    return Bind(TweenManager::Current().To<float>([p] { return p->anchoredPosition().y; },
                                                  [p](float v) { p->SetAnchoredPositionY(v); }, end, duration),
                rect);
}

Tween DoLocalMoveX(platform::ui::RectTransform& rect, float end, float duration)
{
    auto* p = &rect;
    return Bind(TweenManager::Current().To<float>([p] { return p->transform()->localPosition().x; },
                                                  [p](float v) {
                                                      // The position is read afresh at each step, so y and
                                                      // z keep what others wrote meanwhile: from (5, 20,
                                                      // 0), a step to 8 writes (8, 20, 0).
                                                      glm::vec3 l = p->transform()->localPosition();
                                                      l.x = v;
                                                      p->transform()->SetLocalPosition(l);
                                                  },
                                                  end, duration),
                rect);
}

Tween DoLocalMoveY(platform::ui::RectTransform& rect, float end, float duration)
{
    auto* p = &rect;
    return Bind(TweenManager::Current().To<float>([p] { return p->transform()->localPosition().y; },
                                                  [p](float v) {
                                                      // As for x, only one axis is replaced, so x and y
                                                      // tweens can run together on one transform.
                                                      glm::vec3 l = p->transform()->localPosition();
                                                      l.y = v;
                                                      p->transform()->SetLocalPosition(l);
                                                  },
                                                  end, duration),
                rect);
}

Tween DoSizeDelta(platform::ui::RectTransform& rect, const glm::vec2& end, float duration)
{
    auto* p = &rect;
    return Bind(TweenManager::Current().To<glm::vec2>([p] { return p->sizeDelta(); },
                                                      [p](glm::vec2 v) { p->SetSizeDelta(v); }, end, duration),
                rect);
}

Tween DoPreferredSize(platform::ui::LayoutElement& element, const glm::vec2& end, float duration)
{
    auto* p = &element;
    // The element keeps width and height apart; packing them into one vector lets a single tween
    // drive both in step.
    return Bind(TweenManager::Current().To<glm::vec2>(
                    [p] { return glm::vec2(p->preferredWidth(), p->preferredHeight()); },
                    [p](glm::vec2 v) {
                        p->SetPreferredWidth(v.x);
                        p->SetPreferredHeight(v.y);
                    },
                    end, duration),
                element);
}

Tween DoColor(platform::ui::Graphic& graphic, const glm::vec4& end, float duration)
{
    auto* p = &graphic;
    // All four channels move, alpha included, so to fade without a change of hue the end value
    // must carry the current red, green and blue.
    return Bind(TweenManager::Current().To<glm::vec4>([p] { return p->color; }, [p](glm::vec4 v) { p->color = v; }, end,
                                                      duration),
                graphic);
}

Tween DoMaxVisibleCharacters(platform::ui::Text& text, int end, float duration)
{
    auto* p = &text;
    // The reveal starts from whatever limit the field holds when the tween plays; set it to 0
    // first to type from the beginning.
    return Bind(TweenManager::Current().To<int>([p] { return p->maxVisibleCharacters; },
                                                [p](int v) { p->maxVisibleCharacters = v; }, end, duration),
                text);
}

Tween DoValue(platform::ui::Slider& slider, float end, float duration)
{
    auto* p = &slider;
    return Bind(TweenManager::Current().To<float>([p] { return p->value(); }, [p](float v) { p->SetValue(v); }, end,
                                                  duration),
                slider);
}

Tween DoVerticalNormalizedPosition(platform::ui::ScrollRect& scroll, float end, float duration)
{
    auto* p = &scroll;
    // The target is the scroll rect, not its content, so killing tweens by the content's rect does
    // not reach this one.
    return Bind(TweenManager::Current().To<float>([p] { return p->verticalNormalizedPosition(); },
                                                  [p](float v) { p->SetVerticalNormalizedPosition(v); }, end, duration),
                scroll);
}

Tween DoFade(platform::engine::AudioSource& source, float end, float duration)
{
    auto* p = &source;
    // Only the volume moves: nothing here stops the source when it reaches 0.
    return Bind(TweenManager::Current().To<float>([p] { return p->volume(); }, [p](float v) { p->SetVolume(v); }, end,
                                                  duration),
                source);
}

} // namespace platform::tween

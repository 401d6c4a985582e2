/*
 * Builds tweens that animate a single property of a UI or audio component towards an end value.
 * Each public function supplies a getter and a setter, and Make wraps them into a tween on the
 * current TweenManager. The component is reached through a handle at every read and write, so a
 * tween may outlive what it animates.
 */
#include "ui/framework/WidgetTween.h"

#include "platform/engine/AudioSource.h"
#include "platform/engine/Handle.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenNode.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutElement.h"

namespace ui::widgettween {

using platform::engine::Handle;
using platform::tween::Tween;
using platform::tween::TweenManager;

namespace {

// T is deduced by value from the end argument, so a caller's const reference is copied rather than
// kept for the tween's life.
template <class C, class T, class Get, class Set>
Tween Make(C& component, T end, float duration, Get get, Set set)
{
    const Handle<C> h = Handle<C>::From(&component);
    Tween t = TweenManager::Current().To<T>(
        [h, get] {
            C* c = h.get();
            // With the component gone there is nothing to read, so a zero-initialised value stands
            // in for the start.
            return c ? get(*c) : T{};
        },
        [h, set](T v) {
            if (C* c = h.get()) set(*c, v);
        },
        end, duration);
    t.SetTarget(&component);
    // The node's alive test asks the same handle as the accessors, so it turns false once the
    // component no longer resolves.
    if (t.NodePtr()) t.NodePtr()->alive = [h] { return h.get() != nullptr; };
    return t;
}

} // namespace

Tween DoFade(platform::ui::CanvasGroup& group, float end, float duration)
{
    return Make(group, end, duration, [](platform::ui::CanvasGroup& g) { return g.alpha; },
                [](platform::ui::CanvasGroup& g, float v) { g.alpha = v; });
}

Tween DoColor(platform::ui::Graphic& graphic, const glm::vec4& end, float duration)
{
    return Make(graphic, end, duration, [](platform::ui::Graphic& g) { return g.color; },
                [](platform::ui::Graphic& g, glm::vec4 v) { g.color = v; });
}

Tween DoPreferredSize(platform::ui::LayoutElement& element, const glm::vec2& end, float duration)
{
    return Make(
        element, end, duration,
        [](platform::ui::LayoutElement& e) { return glm::vec2(e.preferredWidth(), e.preferredHeight()); },
        [](platform::ui::LayoutElement& e, glm::vec2 v) {
            // Width and height travel as one vec2, so both sides advance in the same tween step.
            e.SetPreferredWidth(v.x);
            e.SetPreferredHeight(v.y);
        });
}

Tween DoFade(platform::engine::AudioSource& source, float end, float duration)
{
    return Make(source, end, duration, [](platform::engine::AudioSource& a) { return a.volume(); },
                [](platform::engine::AudioSource& a, float v) { a.SetVolume(v); });
}

} // namespace ui::widgettween

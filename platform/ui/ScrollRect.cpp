/*
 * Slides a content rect under a view rect and reports how far along it is on each axis. Dragging
 * and setting a normalised position both end in MoveContent, which clamps the move, writes the
 * anchored position and tells listeners. Lengths are compared in the view's local space, with
 * ContentBoundsInView giving the content's side. OnDrag does nothing until OnBeginDrag has raised
 * dragging_, and OnEndDrag lowers it again.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TypeTest.h"

namespace platform::ui {

RectTransform* ScrollRect::viewRect() const
{
    if (RectTransform* v = viewport.get()) return v;
    return FindOn<RectTransform>(*gameObject());
}

Rect ScrollRect::ContentBoundsInView() const
{
    RectTransform* view = viewRect();
    RectTransform* c = content.get();
    if (!view || !c) return {};
    const platform::engine::Transform* ct = c->transform();
    if (ct->parent() == view->transform() && ct->localRotation() == glm::quat(1, 0, 0, 0) &&
        ct->localScale().x == 1.0f && ct->localScale().y == 1.0f) {
        // The usual case, content straight under the view, unturned and unscaled: its rect where the
        // fields put it, with no layout pass needed.
        const Rect r = c->rect();
        // rect() is measured from the pivot, so adding the pivot's place in the parent gives
        // bounds in the view's space.
        return Rect(c->LocalPositionFromRect() + r.min(), r.size());
    }
    const auto corners = c->GetWorldCorners();
    glm::vec2 lo(0.0f);
    glm::vec2 hi(0.0f);
    for (size_t i = 0; i < corners.size(); ++i) {
        const glm::vec2 p(view->transform()->InverseTransformPoint(corners[i]));
        // The first corner seeds both ends; growing from the zeros would pull the view's origin
        // into the box.
        lo = i == 0 ? p : glm::min(lo, p);
        hi = i == 0 ? p : glm::max(hi, p);
    }
    return Rect(lo, hi - lo);
}

float ScrollRect::NormalizedPosition(int axis) const
{
    RectTransform* view = viewRect();
    if (!view || !content.get()) return 0.0f;
    const Rect bounds = ContentBoundsInView();
    const Rect v = view->rect();
    const float range = bounds.size()[axis] - v.size()[axis];
    if (range <= 0.0f) return 0.0f;
    // With the view at 0 and 100 long, and the content at -50 and 300 long, range is 200 and this
    // gives 50 / 200 = 0.25.
    return (v.min()[axis] - bounds.min()[axis]) / range;
}

void ScrollRect::SetNormalizedPosition(float value, int axis)
{
    RectTransform* view = viewRect();
    if (!view || !content.get()) return;
    const Rect bounds = ContentBoundsInView();
    const Rect v = view->rect();
    const float range = bounds.size()[axis] - v.size()[axis];
    if (range <= 0.0f) return;
    const float current = v.min()[axis] - bounds.min()[axis];
    glm::vec2 delta(0.0f);
    // The content's min has to end at view.min - value * range: with current 50, range 200 and
    // value 1, the delta is -150.
    delta[axis] = current - value * range;
    MoveContent(delta);
}

void ScrollRect::MoveContent(glm::vec2 viewDelta)
{
    RectTransform* view = viewRect();
    RectTransform* c = content.get();
    if (!view || !c) return;
    // Clamp so the content keeps covering the view along each axis it overflows.
    const Rect bounds = ContentBoundsInView();
    const Rect v = view->rect();
    for (int axis = 0; axis < 2; ++axis) {
        const float range = bounds.size()[axis] - v.size()[axis];
        if (range <= 0.0f) {
            viewDelta[axis] = 0.0f;
            continue;
        }
        const float minNow = bounds.min()[axis];
        // The content's min may go from view.min - range up to view.min.
        const float target = std::clamp(minNow + viewDelta[axis], v.min()[axis] - range, v.min()[axis]);
        // Keeps the part of the move that fits: from -50, with a range of 200 and the view's min
        // at 0, a delta of 80 becomes 50.
        viewDelta[axis] = target - minNow;
    }
    // Pushing against an end leaves zero, so nothing is written and listeners hear nothing.
    if (viewDelta == glm::vec2(0.0f)) return;
    // From the view's space into the content's parent space.
    const glm::vec3 world = view->transform()->TransformVector(glm::vec3(viewDelta, 0.0f));
    const platform::engine::Transform* parent = c->transform()->parent();
    const glm::vec3 local = parent ? parent->InverseTransformVector(world) : world;
    c->SetAnchoredPosition(c->anchoredPosition() + glm::vec2(local));
    // The position is read (which lays the canvas out) only for someone who hears it.
    if (onValueChanged.Count() > 0) onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {}

void ScrollRect::OnBeginDrag(PointerEventData&)
{
    if (!isActiveAndEnabled()) return;
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData)
{
    if (!dragging_ || !isActiveAndEnabled()) return;
    float scale = 1.0f;
    if (auto* canvas = GetComponentInParent<Canvas>()) scale = canvas->scaleFactor();
    // Pointer deltas are screen pixels: at a scale of 2, 30 pixels move the content 15 units.
    glm::vec2 delta = eventData.delta / (scale > 0.0f ? scale : 1.0f);
    if (!horizontal) delta.x = 0.0f;
    if (!vertical) delta.y = 0.0f;
    MoveContent(delta);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

} // namespace platform::ui

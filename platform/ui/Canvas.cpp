/*
 * Finds a canvas's root, keeps the running UiRuntime told of canvases coming and going, and works
 * out the screen bounds of laid-out entries. Both climbs count only enabled canvases, so disabling
 * one can turn a canvas beneath it into a root.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/ui/UiRuntime.h"
#include "platform/ui/TypeTest.h"

namespace platform::ui {

bool Canvas::isRootCanvas() const
{
    const platform::engine::Transform* t = transform();
    for (const platform::engine::Transform* at = t ? t->parent() : nullptr; at; at = at->parent())
        if (auto* c = FindOn<Canvas>(*at->gameObject()); c && c->enabled()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() const
{
    Canvas* top = const_cast<Canvas*>(this);
    // The climb goes on to the top, so the highest enabled canvas wins: with C inside B inside A,
    // C's root is A, or B while A is disabled.
    for (const platform::engine::Transform* at = transform() ? transform()->parent() : nullptr; at; at = at->parent())
        if (auto* c = FindOn<Canvas>(*at->gameObject()); c && c->enabled()) top = c;
    return top;
}

float Canvas::scaleFactor() const
{
    Canvas* root = rootCanvas();
    // Laying out first keeps the factor from being stale; with no runtime, the last stored one is
    // returned.
    if (UiRuntime* runtime = UiRuntime::TryCurrent()) runtime->EnsureLaidOut(root->transform());
    return root->laid_.scaleFactor;
}

void Canvas::SetOverrideSorting(bool value)
{
    overrideSorting = value;
    UiRuntime::MarkDirtyAt(transform());
}

void Canvas::Made()
{
    // Counted before room is made, so the room includes this canvas.
    ++live_;
    UiRuntime::MakeRoomForCanvases(live_);
}

void Canvas::OnEnable()
{
    if (UiRuntime* runtime = UiRuntime::TryCurrent()) runtime->RegisterCanvas(*this);
}

void Canvas::OnDisable()
{
    if (UiRuntime* runtime = UiRuntime::TryCurrent()) runtime->UnregisterCanvas(*this);
}

void Canvas::OnDestroy()
{
    if (UiRuntime* runtime = UiRuntime::TryCurrent()) runtime->UnregisterCanvas(*this);
}

Rect Canvas::Entry::ScreenBounds() const
{
    // Any infinity or NaN among the inputs makes this sum NaN, and those take the general form.
    const float finite = a * 0.0f + d * 0.0f + tx * 0.0f + ty * 0.0f + local.xMin() * 0.0f + local.yMin() * 0.0f +
                         local.xMax() * 0.0f + local.yMax() * 0.0f;
    if (b == 0.0f && c == 0.0f && finite == 0.0f) {
        // Unturned: the corners' extremes are the edges' images, as the four-corner form gives them.
        const float x0 = a * local.xMin() + tx, x1 = a * local.xMax() + tx;
        const float y0 = d * local.yMin() + ty, y1 = d * local.yMax() + ty;
        // A negative scale swaps the edges: with a = -2, tx = 100 and local x from 10 to 30, the
        // images are 80 and 40, giving a left edge of 40 and a width of 40.
        const float xl = std::min(x0, x1), yl = std::min(y0, y1);
        return Rect(glm::vec2(xl, yl), glm::vec2(std::max(x0, x1) - xl, std::max(y0, y1) - yl));
    }
    const glm::vec2 p[4] = {ToScreen(local.min()), ToScreen({local.xMin(), local.yMax()}), ToScreen(local.max()),
                            ToScreen({local.xMax(), local.yMin()})};
    // Seeded from a real corner, since starting at zero would stretch the bounds to the origin.
    glm::vec2 lo = p[0];
    glm::vec2 hi = p[0];
    for (const auto& q : p) {
        lo = glm::min(lo, q);
        hi = glm::max(hi, q);
    }
    return Rect(lo, hi - lo);
}

} // namespace platform::ui

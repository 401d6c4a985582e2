#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/UiRuntime.h"

namespace platform::ui {

bool Canvas::isRootCanvas() const
{
    const platform::engine::Transform* t = transform();
    for (const platform::engine::Transform* at = t ? t->parent() : nullptr; at; at = at->parent())
        if (auto* c = at->gameObject()->GetComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() const
{
    Canvas* top = const_cast<Canvas*>(this);
    for (const platform::engine::Transform* at = transform() ? transform()->parent() : nullptr; at; at = at->parent())
        if (auto* c = at->gameObject()->GetComponent<Canvas>(); c && c->enabled()) top = c;
    return top;
}

float Canvas::scaleFactor() const
{
    Canvas* root = rootCanvas();
    if (UiRuntime* runtime = UiRuntime::TryCurrent()) runtime->EnsureLaidOut(root->transform());
    return root->laid_.scaleFactor;
}

void Canvas::SetOverrideSorting(bool value)
{
    overrideSorting = value;
    UiRuntime::MarkDirtyAt(transform());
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
    const glm::vec2 p[4] = {ToScreen(local.min()), ToScreen({local.xMin(), local.yMax()}), ToScreen(local.max()),
                            ToScreen({local.xMax(), local.yMin()})};
    glm::vec2 lo = p[0];
    glm::vec2 hi = p[0];
    for (const auto& q : p) {
        lo = glm::min(lo, q);
        hi = glm::max(hi, q);
    }
    return Rect(lo, hi - lo);
}

} // namespace platform::ui

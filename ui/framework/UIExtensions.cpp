/*
 * Scrolls a vertical list by measuring everything in the view's local space. ScrollToCenter takes
 * the target's box there, finds how far its centre lies from the view's centre, has
 * NormalizeScrollDistance turn that into a fraction of the scrollable room, and writes the clamped
 * position back. The corner array they share is overwritten by each measurement, so results leave
 * it by value.
 */
#include "ui/framework/UIExtensions.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <array>

#include <glm/common.hpp>

namespace ui {

namespace {
// The one shared corner array of these operations (main thread only).
std::array<glm::vec3, 4> corners;

// Falls back to the scroll's own rectangle when no viewport is set; null when it has neither.
platform::ui::RectTransform* ViewOf(const platform::ui::ScrollRect& scroll)
{
    if (auto* view = scroll.viewport.get()) return view;
    return scroll.GetComponent<platform::ui::RectTransform>();
}
} // namespace

UIExtensions::Box UIExtensions::TransformBoundsTo(const platform::ui::RectTransform* source,
                                                 const platform::engine::Transform& target)
{
    if (!source) return {};
    corners = source->GetWorldCorners();
    glm::vec3 lo = target.InverseTransformPoint(corners[0]);
    glm::vec3 hi = lo;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const glm::vec3 p = target.InverseTransformPoint(corners[i]);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {(lo + hi) * 0.5f, hi - lo};
}

float UIExtensions::NormalizeScrollDistance(const platform::ui::ScrollRect& scroll, int axis, float distance)
{
    const auto* view = ViewOf(scroll);
    if (!view) return 0.0f;
    const float viewSize = view->rect().size()[axis];
    const Box content = TransformBoundsTo(scroll.content.get(), *view->transform());
    // Both sizes are in the view's local units, so a differently scaled content still compares
    // correctly.
    const float room = content.size[axis] - viewSize;
    // Not larger than the view: no finite answer, and nothing to scroll.
    if (!(room > 0.0f)) return 0.0f;
    return distance / room;
}

void UIExtensions::ScrollToCenter(platform::ui::ScrollRect& scroll, const platform::ui::RectTransform& target)
{
    const auto* view = ViewOf(scroll);
    if (!view) return;
    const float viewCenter = view->rect().center().y;
    const Box box = TransformBoundsTo(&target, *view->transform());
    // With view centre 0, target centre -150 and 600 units of room, 150 / 600 = 0.25 is
    // subtracted, so position 1 becomes 0.75.
    const float distance = viewCenter - box.center.y;
    const float position = scroll.verticalNormalizedPosition() - NormalizeScrollDistance(scroll, 1, distance);
    scroll.SetVerticalNormalizedPosition(std::clamp(position, 0.0f, 1.0f));
}

} // namespace ui

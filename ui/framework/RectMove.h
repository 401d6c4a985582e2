#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/WidgetShortcuts.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TypeTest.h"

namespace ui {

// A local move of `t` from `from` to `end`, with `t` put at `from` now when `placeNow` (else whoever runs
// the move puts it there first). A part with a rect moves by its anchored position, which the layout places
// it from: a write of the transform itself would have the rect work its anchor out again, up the whole
// parent chain, at every step of the move. A move in depth, or of a part without a rect, writes the transform.
inline platform::tween::Tween LocalMoveInPlane(platform::engine::Transform& t, const glm::vec3& from,
                                               const glm::vec3& end, float duration, bool placeNow)
{
    if (placeNow) t.SetLocalPosition(from);
    auto* rect = platform::ui::FindOn<platform::ui::RectTransform>(*t.gameObject());
    if (!rect || from.z != end.z) return platform::tween::DoLocalMove(t, end, duration);
    // Where the pivot sits at a zero anchored position: the parent's size fixes it for the whole move.
    const glm::vec2 anchor = rect->LocalPositionFromRect() - rect->anchoredPosition();
    // The rect takes a transform write at its next layout; the move starts from its anchored position.
    if (placeNow) rect->SetAnchoredPosition(glm::vec2(from) - anchor);
    return platform::tween::DoAnchorPos(*rect, glm::vec2(end) - anchor, duration);
}

} // namespace ui

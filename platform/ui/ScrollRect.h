#pragma once

#include <glm/vec2.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

// A scroll view: dragging moves `content` inside `viewport` (its own rect when none) along the
// enabled axes, by the pointer delta divided by the canvas scale, clamped to the content's extent
// (no inertia, no elastic). The drag handlers are public so a child button can hand a drag on.
//
// The normalised position along an axis is (view.min - content.min) / (content.size - view.size) in
// the view's space; vertically 1 is the top. When the content is not larger than the view it reads 0
// and a set changes nothing. onValueChanged carries (horizontal, vertical) after a change.
class ScrollRect : public platform::engine::Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    ScrollRect() = default;
    ScrollRect(const ScrollRect& other)
        : Component(other), content(other.content), viewport(other.viewport), horizontal(other.horizontal),
          vertical(other.vertical)
    {
    }

    platform::engine::Handle<RectTransform> content;
    platform::engine::Handle<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    platform::engine::Event<glm::vec2> onValueChanged;

    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    glm::vec2 normalizedPosition() const { return {NormalizedPosition(0), NormalizedPosition(1)}; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);

    // The view rect and the content's bounds in the view's local space.
    RectTransform* viewRect() const;
    Rect ContentBoundsInView() const;
    bool isDragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    static void JsonFields(platform::json::FieldList<ScrollRect>& f)
    {
        f.Field("content", &ScrollRect::content);
        f.Field("viewport", &ScrollRect::viewport);
        f.Field("horizontal", &ScrollRect::horizontal);
        f.Field("vertical", &ScrollRect::vertical);
    }

private:
    // Moves the content by `delta` in the view's space, clamped; raises onValueChanged on a change.
    void MoveContent(glm::vec2 viewDelta);

    bool dragging_ = false;
};

} // namespace platform::ui

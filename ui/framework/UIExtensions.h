#pragma once

#include <glm/vec3.hpp>

namespace platform::engine {
class Transform;
}
namespace platform::ui {
class RectTransform;
class ScrollRect;
} // namespace platform::ui

namespace ui {

// Scrolling a vertical list so that an entry sits in the middle of its view.
class UIExtensions {
public:
    // An axis-aligned box by its centre and size.
    struct Box {
        glm::vec3 center{0.0f};
        glm::vec3 size{0.0f};
        glm::vec3 min() const { return center - size * 0.5f; }
        glm::vec3 max() const { return center + size * 0.5f; }
    };

    // Moves the vertical position so that `target` is centred in the view, clamped to [0, 1]. A list
    // that is not larger than its view is left where it is.
    static void ScrollToCenter(platform::ui::ScrollRect& scroll, const platform::ui::RectTransform& target);
    // The smallest box in `target`'s local space holding the four world corners of `source`; an empty
    // box at the origin without a source.
    static Box TransformBoundsTo(const platform::ui::RectTransform* source, const platform::engine::Transform& target);
    // `distance` as a fraction of how far the content can scroll along `axis` (0 horizontal, 1
    // vertical). When the content is not larger than the view there is nowhere to scroll: 0.
    static float NormalizeScrollDistance(const platform::ui::ScrollRect& scroll, int axis, float distance);
};

} // namespace ui

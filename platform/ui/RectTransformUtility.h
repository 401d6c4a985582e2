#pragma once

#include <glm/vec2.hpp>

namespace platform::engine {
class Camera;
}

namespace platform::ui {

class RectTransform;

struct RectTransformUtility {
    // The screen point in the rectangle's local space (around its pivot, as its rect is), where the
    // screen ray meets the rectangle's plane. `camera` is null on overlay canvases, where screen and
    // world coincide. False only when the transform is degenerate (zero scale, or edge-on).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                   const platform::engine::Camera* camera, glm::vec2& local);
};

} // namespace platform::ui

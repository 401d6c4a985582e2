#include "platform/ui/RectTransformUtility.h"

#include <cmath>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/mat4x4.hpp>

#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                              const platform::engine::Camera*, glm::vec2& local)
{
    // Corners first, so a pending layout pass has placed the rect.
    (void)rect.GetWorldCorners();
    const glm::mat4 toWorld = rect.transform()->localToWorldMatrix();
    if (std::abs(glm::determinant(toWorld)) < 1e-12f) return false;
    const glm::vec3 origin(toWorld[3]);
    const glm::vec3 normal = glm::cross(glm::vec3(toWorld[0]), glm::vec3(toWorld[1]));
    if (std::abs(normal.z) < 1e-9f) return false;
    // The overlay's screen ray runs along z; meet the rect's plane there.
    const float z = origin.z - (normal.x * (screenPoint.x - origin.x) + normal.y * (screenPoint.y - origin.y)) / normal.z;
    const glm::vec4 p = glm::inverse(toWorld) * glm::vec4(screenPoint.x, screenPoint.y, z, 1.0f);
    local = {p.x, p.y};
    return true;
}

} // namespace platform::ui

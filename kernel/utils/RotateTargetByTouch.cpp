/*
 * Turns a drag into a yaw of the target: 10 to the right gives -10 about y. Vertical movement is
 * ignored, and without a target nothing happens.
 */
#include "kernel/utils/RotateTargetByTouch.h"

#include "platform/engine/Transform.h"

namespace kernel {

void RotateTargetByTouch::OnDrag(const glm::vec2& screenDelta)
{
    platform::engine::GameObject* object = target.get();
    if (object == nullptr) return;
    object->GetTransform().Rotate(glm::vec3(0.0f, -screenDelta.x, 0.0f), true);
}

} // namespace kernel

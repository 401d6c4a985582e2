#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"

#include <glm/glm.hpp>

namespace kernel {

// Turns a scene object about its own up axis as the user drags across the screen.
class RotateTargetByTouch : public platform::engine::Component {
public:
    platform::engine::Handle<platform::engine::GameObject> target;

    // One drag event of the interface event system: the pointer's screen movement since the last.
    // Rotates the target by minus the horizontal movement, in degrees.
    void OnDrag(const glm::vec2& screenDelta);

    static void JsonFields(platform::json::FieldList<RotateTargetByTouch>& f)
    {
        f.Field("target", &RotateTargetByTouch::target);
    }
};

} // namespace kernel

#pragma once

#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/ui/PointerEventData.h"

namespace platform::gestures {

// What world input asks the interface before it acts on a touch: is the pointer over an interface
// object, and what lies under a screen point. The interface's event handling answers through the two
// hooks; while none is plugged in the pointer is never over the interface and a ray cast finds nothing.
class InterfacePointer {
public:
    using OverHook = std::function<bool(int pointerId)>;
    using RaycastHook = std::function<void(glm::vec2 screenPoint, std::vector<platform::ui::RaycastResult>& results)>;

    // The current application's entry points.
    static InterfacePointer& Current();

    // Pointer -1 is the mouse, any other a finger id.
    bool IsPointerOverInterface(int pointerId = -1) const { return over ? over(pointerId) : false; }
    // Clears `results` (kept for reuse by the caller) and fills it with the hits, top-most first.
    void Raycast(glm::vec2 screenPoint, std::vector<platform::ui::RaycastResult>& results) const
    {
        results.clear();
        if (raycast) raycast(screenPoint, results);
    }
    bool HasInterface() const { return over != nullptr || raycast != nullptr; }

    OverHook over;
    RaycastHook raycast;
};

} // namespace platform::gestures

#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/ui/PointerEventData.h"

namespace platform::ui {

class PointerInputModule;

// Turns the frame's latched touches or mouse input into pointer events through its input module
// (a PointerInputModule on the same object), in the frame's input phase, after the dirty canvases
// are laid out and before the component updates. One is current: the first enabled; another one
// logs a warning and stays inert until the current one goes.
class EventSystem : public platform::engine::Component {
public:
    int pixelDragThreshold = 10;

    // The current event system, or null.
    static EventSystem* current();
    bool isCurrent() const { return current() == this; }

    // Every ray-cast target under the screen point, top-most first, into a reused list. A target is
    // an enabled Image, RawImage or Text with raycastTarget, active in the hierarchy, under no
    // canvas group with blocksRaycasts off, inside every RectMask above it, whose rect contains the
    // point in the element's own space (scale and rotation applied).
    static void RaycastAll(glm::vec2 screenPoint, std::vector<RaycastResult>& results);

    // Whether the pointer (-1 the mouse, else a finger id) is over a ray-cast target, as of the
    // input module's last pass.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    PointerInputModule* currentInputModule() const;

    // Run by the toolkit in the input phase.
    void Process();

    void OnEnable() override;
    void OnDisable() override;

    static void JsonFields(platform::json::FieldList<EventSystem>& f)
    {
        f.Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
    }

private:
    // The module found last (the first one on the object stays first until it goes), asked every frame.
    mutable platform::engine::Handle<PointerInputModule> module_;
};

} // namespace platform::ui

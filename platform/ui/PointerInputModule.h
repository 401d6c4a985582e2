#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Input.h"
#include "platform/json/FieldList.h"
#include "platform/ui/PointerEventData.h"

namespace platform::ui {

// The standard pointer module, on the event system's object. It takes the touches when there are
// any, else the mouse (button 0, with hover):
// - press: enter and exit are updated and eligibleForClick is set; pointerPress becomes the nearest
//   down handler, or else the nearest click handler, and pointerDrag the nearest drag handler, which
//   gets initialise-potential-drag;
// - move: enter and exit follow the hovered chain; once the pointer is at least the drag threshold
//   from the press, begin-drag, then drag on every move; a drag going to another object than the
//   pressed one sends the pressed one its up and cancels the click;
// - release: the pressed object gets its up; the click handler under the pointer gets the click when
//   it is the pressed object and still eligible; while dragging, the drop handler under the pointer
//   gets the drop, then the end-drag follows. A touch release exits its hovered chain.
//
// A subclass filters through Gate, asked before the down, the up (at a release), the click and the
// drop, and hears how a click ended through OnClickOutcome. Navigation events are not built; their
// settings stay as fields.
class PointerInputModule : public platform::engine::Component {
public:
    struct GateAnswer {
        bool clickable = true;
        // The target is the filter's main object (a delivered click then counts as handled).
        bool main = true;
    };
    enum class ClickOutcome {
        Delivered,         // to the main object
        DeliveredNotMain,  // to an object the filter lets through without counting it
        Refused,           // the gate said no
    };

    // Navigation settings (kept, unused).
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    std::string submitButton = "Submit";
    std::string cancelButton = "Cancel";
    float inputActionsPerSecond = 10.0f;
    float repeatDelay = 0.5f;
    bool forceModuleActive = false;
    float prevActionTime = 0.0f;
    glm::vec2 lastMoveVector{0.0f};
    int consecutiveMoveCount = 0;
    glm::vec2 lastMousePosition{0.0f};
    glm::vec2 mousePosition{0.0f};

    PointerInputModule() = default;
    PointerInputModule(const PointerInputModule& other);

    // One frame of pointer processing (run by the event system).
    virtual void Process();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // True, having done what such a pass does, when a pass would do nothing: no touch, no pointer
    // held or just released, and a mouse never used that neither moved nor clicked.
    bool SkipIdle(const platform::engine::Input& input)
    {
        if (mouseSeen_ || !input.pointerIdle() || input.mousePosition() != mousePosition) return false;
        for (const Pointer& p : pointers_)
            if (p.live) return false;
        lastMousePosition = mousePosition;
        return true;
    }

    // The pointer's data as of the last pass (-1 the mouse, else a finger id); null when unknown.
    const PointerEventData* GetPointerData(int pointerId) const;
    bool IsPointerOverGameObject(int pointerId) const;

    static void JsonFields(platform::json::FieldList<PointerInputModule>& f)
    {
        f.Field("horizontalAxis", &PointerInputModule::horizontalAxis);
        f.Field("verticalAxis", &PointerInputModule::verticalAxis);
        f.Field("submitButton", &PointerInputModule::submitButton);
        f.Field("cancelButton", &PointerInputModule::cancelButton);
        f.Field("inputActionsPerSecond", &PointerInputModule::inputActionsPerSecond);
        f.Field("repeatDelay", &PointerInputModule::repeatDelay);
        f.Field("forceModuleActive", &PointerInputModule::forceModuleActive);
    }

protected:
    // Asked with the target (possibly null) and whether the pointer was pressed and released in this
    // frame. The default lets everything through, as the main object.
    virtual GateAnswer Gate(platform::engine::GameObject* target, bool pressedThisFrame, bool releasedThisFrame);
    virtual void OnClickOutcome(ClickOutcome outcome, platform::engine::GameObject* target);

private:
    // Slots are reused once their pointer is forgotten, so a tap allocates nothing once the module has
    // seen as many fingers at a time as it sees now.
    struct Pointer {
        PointerEventData data;
        std::vector<platform::engine::Handle<platform::engine::GameObject>> hovered;
        bool released = false;  // forgotten at the next pass
        bool live = false;
    };

    Pointer& PointerFor(int id, glm::vec2 position);
    void Fill(Pointer& p, glm::vec2 position, bool pressed);
    void ProcessPress(Pointer& p, bool pressed, bool released, bool touch, bool hover = true);
    void ProcessMove(Pointer& p);
    void ProcessDrag(Pointer& p);
    void ExitAndEnter(Pointer& p, platform::engine::GameObject* newEnter);

    Pointer* Find(int id);

    std::vector<Pointer> pointers_;
    std::vector<RaycastResult> hits_;
    // The hovered chain being exited, kept for its storage.
    std::vector<platform::engine::Handle<platform::engine::GameObject>> exiting_;
    bool mouseSeen_ = false;
};

} // namespace platform::ui

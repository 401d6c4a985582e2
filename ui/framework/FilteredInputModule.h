#pragma once

#include "platform/json/FieldList.h"
#include "platform/ui/PointerInputModule.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::engine {
class GameObject;
}

namespace ui {

// The interface's pointer input module: the toolkit's standard module, whose touches reach only the
// object named by `clickableObject` (and the further names of `clickableWithoutCallbackObjects`) at the
// press, the release, the click and the drop, while the two callbacks tell whether a tap reached the
// allowed object. The menu stack blocks every touch with the marker while menus move; the tutorials
// name the highlighted control. Drags are not filtered.
class FilteredInputModule : public platform::ui::PointerInputModule {
public:
    // A filter value no object carries: while it is set nothing can be tapped.
    static constexpr const char* kLockMarker = "TFEAXYL_IAUDJF_091";

    // None: no filter.
    std::optional<std::string> clickableObject;
    std::vector<std::string> clickableWithoutCallbackObjects;
    std::function<void()> onTouchUnhandled;
    std::function<void()> onTouchHandled;

    // Neither none nor empty. An empty name still blocks every tap in the filter test itself.
    bool isFilterEnabled() const { return clickableObject.has_value() && !clickableObject->empty(); }
    void Lock() { clickableObject = kLockMarker; }
    void Unlock() { clickableObject.reset(); }

    struct FilterResult {
        bool clickable = false;
        // The target is the allowed object itself (or there is no filter), so a click reports back.
        bool main = false;
    };
    // Whether a pointer event on `target` may go through, given whether the pointer went down or up
    // in this frame.
    FilterResult Filter(const platform::engine::GameObject* target, bool pressed, bool released) const;

    static void JsonFields(platform::json::FieldList<FilteredInputModule>& f) { f.Base<platform::ui::PointerInputModule>(); }

protected:
    GateAnswer Gate(platform::engine::GameObject* target, bool pressedThisFrame, bool releasedThisFrame) override;
    void OnClickOutcome(ClickOutcome outcome, platform::engine::GameObject* target) override;
};

} // namespace ui

#pragma once

#include "platform/json/FieldList.h"
#include "platform/ui/PointerInputModule.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::engine {
class GameObject;
}

namespace ui {

// The name an input filter lets through, or none. It behaves as a `std::optional<std::string>` but
// keeps its text's storage when cleared: the menu stack sets and clears its marker around every menu
// move, and a fresh string each time would allocate during play.
class ClickableName {
public:
    ClickableName() = default;
    ClickableName(const std::optional<std::string>& name) { *this = name; }

    ClickableName& operator=(std::string_view name)
    {
        name_.assign(name);
        set_ = true;
        return *this;
    }
    ClickableName& operator=(const std::string& name) { return *this = std::string_view(name); }
    ClickableName& operator=(const char* name) { return *this = std::string_view(name); }
    ClickableName& operator=(const std::optional<std::string>& name)
    {
        if (name) return *this = std::string_view(*name);
        reset();
        return *this;
    }
    void reset() { set_ = false; }

    bool has_value() const { return set_; }
    explicit operator bool() const { return set_; }
    const std::string& operator*() const { return name_; }
    const std::string* operator->() const { return &name_; }
    std::string value_or(std::string_view none) const { return set_ ? name_ : std::string(none); }
    operator std::optional<std::string>() const { return set_ ? std::optional<std::string>(name_) : std::nullopt; }

    friend bool operator==(const ClickableName& a, const std::optional<std::string>& b)
    {
        return a.set_ == b.has_value() && (!a.set_ || a.name_ == *b);
    }

private:
    std::string name_;
    bool set_ = false;
};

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
    ClickableName clickableObject;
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

/*
 * Decides by object name which presses and releases get through, and reports how each click ended.
 * Gate passes Filter's answer to the base module, and OnClickOutcome turns the resulting outcome
 * into a callback.
 */
#include "ui/framework/FilteredInputModule.h"

#include "platform/engine/GameObject.h"

#include <algorithm>

namespace ui {

// With clickableObject "A" and "B" in the further list, A gives {true, true}, B gives {true,
// false} and C gives {false, false}. The main name is tested first, so a name in both places still
// reports back.
FilteredInputModule::FilterResult FilteredInputModule::Filter(const platform::engine::GameObject* target, bool pressed,
                                                              bool released) const
{
    if ((!pressed && !released) || !target) return {};
    if (!clickableObject) return {true, true};
    const std::string& name = target->name();
    if (name == *clickableObject) return {true, true};
    if (std::find(clickableWithoutCallbackObjects.begin(), clickableWithoutCallbackObjects.end(), name) !=
        clickableWithoutCallbackObjects.end())
        return {true, false};
    return {};
}

platform::ui::PointerInputModule::GateAnswer FilteredInputModule::Gate(platform::engine::GameObject* target,
                                                                      bool pressedThisFrame, bool releasedThisFrame)
{
    const FilterResult r = Filter(target, pressedThisFrame, releasedThisFrame);
    return {r.clickable, r.main};
}

void FilteredInputModule::OnClickOutcome(ClickOutcome outcome, platform::engine::GameObject* /*target*/)
{
    switch (outcome) {
    case ClickOutcome::Delivered:
        if (onTouchHandled) onTouchHandled();
        break;
    case ClickOutcome::Refused:
        if (onTouchUnhandled) onTouchUnhandled();
        break;
    // An object from the further list took the click, which counts neither as handled nor as
    // unhandled.
    case ClickOutcome::DeliveredNotMain:
        break;
    }
}

} // namespace ui

#include "ui/framework/FilteredInputModule.h"

#include "platform/engine/GameObject.h"

#include <algorithm>

namespace ui {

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

} // namespace ui

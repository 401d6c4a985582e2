#pragma once

#include "platform/engine/Component.h"
#include "platform/json/FieldList.h"

namespace platform::ui {

// The fading and input switches of a widget subtree: its opacity, whether its widgets take input and
// whether it stops touches from reaching what lies behind it.
class CanvasGroup : public platform::engine::Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    // Whether its widgets answer taps now: interactable, taking touches, active in the hierarchy.
    bool AcceptsInput() const;

    static void JsonFields(platform::json::FieldList<CanvasGroup>& f)
    {
        f.Field("alpha", &CanvasGroup::alpha);
        f.Field("interactable", &CanvasGroup::interactable);
        f.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    }
};

} // namespace platform::ui

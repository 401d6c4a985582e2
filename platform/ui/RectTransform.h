#pragma once

#include "platform/engine/Component.h"
#include "platform/json/FieldList.h"

#include <glm/vec2.hpp>

namespace platform::ui {

// A widget's place in its parent's rectangle, in layout units: the anchored position and the size.
// The object's transform keeps the scale, so scale tweens act on it.
class RectTransform : public platform::engine::Component {
public:
    glm::vec2 anchoredPosition{0.0f, 0.0f};
    glm::vec2 sizeDelta{100.0f, 100.0f};

    static void JsonFields(platform::json::FieldList<RectTransform>& f)
    {
        f.Field("anchoredPosition", &RectTransform::anchoredPosition);
        f.Field("sizeDelta", &RectTransform::sizeDelta);
    }

    // The object's rectangle, added when it has none yet.
    static RectTransform& Of(platform::engine::GameObject& object);
};

} // namespace platform::ui

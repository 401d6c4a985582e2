#pragma once

#include <glm/vec4.hpp>

#include "platform/engine/Component.h"
#include "platform/json/FieldList.h"

namespace platform::ui {

// A drawn element: its colour (RGBA) and whether it is a ray-cast target. Enabling, disabling or
// destroying one marks its canvas for a layout pass (the hit lists change).
class Graphic : public platform::engine::Component {
public:
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    bool raycastTarget = true;

    void OnEnable() override;
    void OnDisable() override;

    static void JsonFields(platform::json::FieldList<Graphic>& f)
    {
        f.Field("color", &Graphic::color);
        f.Field("raycastTarget", &Graphic::raycastTarget);
    }
};

} // namespace platform::ui

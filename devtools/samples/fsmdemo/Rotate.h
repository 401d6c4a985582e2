#pragma once

#include <glm/vec3.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/json/GlmFields.h"

namespace platform::engine {
class Rigidbody;
}

namespace devtools::samples {

// Turns its body at a constant angular speed, one step's share at each fixed step, about its own axes.
class Rotate : public platform::engine::Component {
public:
    float RotationSpeed = 0.0f;
    glm::vec3 Axis{0.0f, 1.0f, 0.0f};

    void Awake() override;
    void FixedUpdate() override;

    static void JsonFields(platform::json::FieldList<Rotate>& f)
    {
        f.Field("RotationSpeed", &Rotate::RotationSpeed);
        f.Field("Axis", &Rotate::Axis);
    }

private:
    platform::engine::Handle<platform::engine::Rigidbody> _body;
};

} // namespace devtools::samples

#pragma once

#include <glm/vec3.hpp>

#include "platform/engine/Component.h"
#include "platform/json/FieldList.h"

namespace scene {

// Publishes four planes (a position and a normal each) as global shader values, so materials can cut
// away what lies beyond the city's edges. They are published once, when the object starts.
class SetMaskPlanes : public platform::engine::Component {
public:
    static constexpr float GIZMO_SIZE = 5.0f;

    glm::vec3 plane1Position{0.0f}, plane1Rotation{0.0f};
    glm::vec3 plane2Position{0.0f}, plane2Rotation{0.0f};
    glm::vec3 plane3Position{0.0f}, plane3Rotation{0.0f};
    glm::vec3 plane4Position{0.0f}, plane4Rotation{0.0f};

    void RefreshMaterialData();
    void Start() override { RefreshMaterialData(); }

    static void JsonFields(platform::json::FieldList<SetMaskPlanes>& f)
    {
        f.Field("plane1Position", &SetMaskPlanes::plane1Position);
        f.Field("plane1Rotation", &SetMaskPlanes::plane1Rotation);
        f.Field("plane2Position", &SetMaskPlanes::plane2Position);
        f.Field("plane2Rotation", &SetMaskPlanes::plane2Rotation);
        f.Field("plane3Position", &SetMaskPlanes::plane3Position);
        f.Field("plane3Rotation", &SetMaskPlanes::plane3Rotation);
        f.Field("plane4Position", &SetMaskPlanes::plane4Position);
        f.Field("plane4Rotation", &SetMaskPlanes::plane4Rotation);
    }
};

} // namespace scene

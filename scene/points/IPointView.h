#pragma once

#include "scene/points/ePointType.h"

#include <glm/vec3.hpp>

namespace scene {

// A point placed in a scene.
class IPointView {
public:
    virtual ~IPointView() = default;
    virtual ePointType PointType() const = 0;
    virtual glm::vec3 Position() const = 0;
};

} // namespace scene

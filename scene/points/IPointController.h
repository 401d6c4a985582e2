#pragma once

#include "scene/points/IPointView.h"
#include "scene/points/ePointType.h"

namespace scene {

// One point of an owner (a building or a square).
class IPointController {
public:
    virtual ~IPointController() = default;
    virtual ePointType PointType() const = 0;
    // The point's view, or none once its scene object is gone.
    virtual IPointView* View() const = 0;
};

} // namespace scene

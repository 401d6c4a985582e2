#pragma once

#include "scene/points/IPointView.h"

#include <string>
#include <vector>

namespace scene {

// A scene view that carries points: a building's view (its whole subtree) or a square's (its direct children).
class IPointsContainer {
public:
    virtual ~IPointsContainer() = default;
    virtual std::string Id() const = 0;
    // In hierarchy order.
    virtual std::vector<IPointView*> Points() const = 0;
};

} // namespace scene

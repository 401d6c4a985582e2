#pragma once

#include <string>
#include <vector>

namespace scene {

class IPointView;

// What owns point markers in the scene (building, square and vehicle views).
class IPointsContainer {
public:
    virtual ~IPointsContainer() = default;
    virtual std::string Id() const = 0;
    virtual std::vector<IPointView*> Points() const = 0;
};

} // namespace scene

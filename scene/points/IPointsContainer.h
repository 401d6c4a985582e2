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
    // The markers into a buffer the caller keeps, so that a table rebuilt at every visual change
    // does not copy them onto the heap each time.
    virtual void CopyPointsTo(std::vector<IPointView*>& out) const { out = Points(); }
};

} // namespace scene

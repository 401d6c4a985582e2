#pragma once

#include "scene/points/IPointController.h"
#include "scene/points/IPointsContainer.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Handle.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace scene {

// The points of one owner, rebuilt from the point views of its containers. Points of different
// containers are kept apart so that one container's points can be removed alone.
class PointsSubController {
public:
    using Factory = platform::di::PlaceholderFactory<PointsSubController>;
    using Predicate = std::function<bool(const IPointController&)>;

    // Rebuilds the points of the container; nothing without one.
    void RefreshPoints(const IPointsContainer* container);
    void RemoveAllPoints(const IPointsContainer* container);
    std::shared_ptr<IPointController> FindFirst(const Predicate& predicate) const;
    std::vector<std::shared_ptr<IPointController>> FindAll(const Predicate& predicate) const;
    // The first point of the type whose view is still there, or none.
    std::shared_ptr<IPointController> FindFirstOfType(ePointType type) const;
    size_t Count() const { return _points.size(); }
    void Dispose() { _points.clear(); }

private:
    struct Entry {
        std::string container;
        std::shared_ptr<IPointController> point;
    };
    std::vector<Entry> _points;
};

} // namespace scene

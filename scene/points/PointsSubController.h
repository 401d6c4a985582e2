#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/di/Container.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/json/OrderedMap.h"
#include "scene/points/IPointController.h"
#include "scene/points/IPointsContainer.h"
#include "scene/points/IPointsSystem.h"
#include "scene/points/ePointType.h"

namespace scene {

// One owner's table of points, rebuilt whole from its container's markers. Reservations follow
// the point ids, which are numbered per kind in marker order.
class PointsSubController : public platform::di::IInjectable {
public:
    using Filter = std::function<bool(IPointController*)>;
    class Factory : public platform::di::PlaceholderFactory<PointsSubController> {};

    PointsSubController();
    void Inject(platform::di::Container& container) override;
    void SetPointsSystem(std::shared_ptr<IPointsSystem> system) { _pointSystem = std::move(system); }

    void Initialize() {}
    // Clears the table; the counts stay.
    void Dispose() { _points.clear(); }
    void RefreshPoints(const IPointsContainer* pointsContainer);
    void RemoveAllPoints(const IPointsContainer* pointsContainer);
    IPointController* Find(const std::string& id) const;
    IPointController* FindFirst(const Filter& filter) const;
    std::vector<IPointController*> FindAll(const Filter& filter) const;
    // The first point of the kind whose marker is still bound, or none.
    IPointController* FindFirstOfType(ePointType type) const;
    // That point's marker, read once: what a caller that only wants the marker asks.
    IPointView* FirstViewOfType(ePointType type) const;

    int Count() const { return static_cast<int>(_points.size()); }
    int32_t CountOf(ePointType type) const;

    // "{container}_{kind}_{count of the kind + 1}".
    std::string GeneratePointId(const std::string& containerId, int32_t type) const;

private:
    std::shared_ptr<IPointController> CreatePoint(const IPointsContainer& container, IPointView* pointView);
    void AddPoint(const std::shared_ptr<IPointController>& point);
    void RemovePoint(const std::string& id);
    void LinkParents();
    bool RebindInPlace(const IPointsContainer& container, const std::vector<IPointView*>& views);

    platform::json::OrderedMap<std::string, std::shared_ptr<IPointController>> _points;
    std::map<int32_t, int32_t> _pointTypeCount;
    std::shared_ptr<IPointsSystem> _pointSystem;
    // Buffers of RefreshPoints, kept between calls for their capacity.
    std::vector<IPointView*> _refreshViews;
    std::vector<std::string> _refreshOwners;
    std::string _refreshId;
};

} // namespace scene

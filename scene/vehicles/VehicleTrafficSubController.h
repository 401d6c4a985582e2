#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Routine.h"

namespace platform::pathfinding {
class PathRequester;
}

namespace scene::traffic {
class Crossroad;
class CrossroadsConnection;
class TrafficAreaController;
} // namespace scene::traffic

namespace scene {

class ITrafficSettings;
class VehicleController;

// How a path search ended. Superseded covers a request replaced by a newer one or cancelled: its
// caller must not walk, stop or report anything.
enum class ePathSearchResult { Found, NotFound, Superseded };

// Cars and walkers search a road on every leg of their trips: a search's point buffer goes back to a
// spare list when the search is dropped, and the next answer is written into one of those.
struct PathSearch {
    ePathSearchResult result = ePathSearchResult::NotFound;
    std::vector<glm::vec3> path;

    PathSearch() = default;
    PathSearch(const PathSearch&) = default;
    PathSearch(PathSearch&&) noexcept = default;
    PathSearch& operator=(const PathSearch&) = default;
    // The buffer given up goes with the moved-from search, which hands it back when it goes.
    PathSearch& operator=(PathSearch&& other) noexcept
    {
        result = other.result;
        path.swap(other.path);
        other.path.clear();
        return *this;
    }
    ~PathSearch();
};

// Runs one road search and waits for its answer: `out.path` holds the points found, copied, since a
// delivered path goes back to its pool. Vehicles and persons ask the same way.
platform::engine::Routine SearchRoad(platform::pathfinding::PathRequester& seeker, glm::vec3 start, glm::vec3 end,
                                     uint32_t mask, float pollSeconds, PathSearch& out);

// The crossroads' positions filed in square-ish cells of the ground plane, so the closest
// crossroad of a large district is found among its neighbours rather than by reading every
// crossroad. An area's crossroads stay where its traffic graph was built from them, so the
// cells are remade only for another area or another crossroad list.
struct VehicleCrossroadCells {
    const void* area = nullptr;
    const void* list = nullptr;
    std::size_t count = 0;
    glm::vec2 origin{0.0f};
    glm::vec2 cell{1.0f};
    int side = 0;
    std::vector<std::uint32_t> starts; // per cell, where its crossroads begin in `items`
    std::vector<std::uint32_t> items;  // crossroad indices by cell, in list order within one
    std::vector<glm::vec3> positions;
};

// A vehicle's road search on its district's car roads, and the repair that turns the node path into
// something a vehicle can drive: into its parking place off the lane and out of it again.
class VehicleTrafficSubController : public platform::di::IInjectable {
public:
    using Path = std::vector<glm::vec3>;
    class Factory : public platform::di::PlaceholderFactory<VehicleTrafficSubController, VehicleController*> {};

    static constexpr float kParkCurve = 2.8f;
    static constexpr float kSearchPollSeconds = 0.01f;
    static constexpr float kStartTolerance = 0.01f;

    explicit VehicleTrafficSubController(VehicleController* vehicle);
    ~VehicleTrafficSubController() override = default;
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;
    void SetTrafficSettings(std::shared_ptr<ITrafficSettings> settings) { _trafficSettings = std::move(settings); }

    void Initialize() {}
    void Dispose() {}

    VehicleController* vehicle() const { return _vehicle; }

    // A child routine: awaited by its caller, whose host it runs on; `out` lives in the caller.
    platform::engine::Routine FindPath(glm::vec3 startPoint, glm::vec3 endPoint, PathSearch& out);

    static void SimplifyPath(Path& path);
    static bool SimplifyPathIteration(Path& path);
    void AvoidFinalCuttingCorner(Path& path, const traffic::Crossroad* finalCrossroad) const;
    void AvoidFinalOffroadCurve(Path& path, const traffic::Crossroad* finalCrossroad) const;
    void AvoidUnecessaryTurns(Path& path, float maxDistance) const;
    bool TryRemoveLastTurn(Path& path, float maxDistance) const;
    void AdjustToParkProperly(Path& path, float curveWidth) const;
    void AdjustToUnparkProperly(Path& path, float curveDistance) const;
    void ProcessPath(Path& path, const glm::vec3& endPoint, const traffic::TrafficAreaController* trafficArea) const;

    traffic::TrafficAreaController* CarArea() const;
    // Files the car area's crossroads for the closest-crossroad search ahead of it: called when the
    // vehicle is made and when it is given its district (at load for the city's cars), so no
    // trip's first search files them in play.
    void FileCarArea() const;
    traffic::Crossroad* FindClosestCrossroad(const glm::vec3& worldPoint) const;
    bool FindClosestPointAnyLane(const glm::vec3& worldPoint, const glm::vec3& laneDirection,
                                 const traffic::Crossroad* crossroad, glm::vec3& roadPoint) const;
    bool FindClosestPointInLanes(const glm::vec3& worldPoint, const glm::vec3& laneDirection,
                                 const std::vector<const traffic::CrossroadsConnection*>& connections,
                                 glm::vec3& roadPoint) const;
    const traffic::CrossroadsConnection* FindClosestConnection(
        const glm::vec3& worldPoint, const std::vector<traffic::CrossroadsConnection>& connections) const;
    const traffic::CrossroadsConnection* FindClosestInConnection(const glm::vec3& worldPoint,
                                                                 const traffic::Crossroad* crossroad) const;
    const traffic::CrossroadsConnection* FindClosestOutConnection(const glm::vec3& worldPoint,
                                                                  const traffic::Crossroad* crossroad) const;
    // Not used by the repair; kept for the tools that place points beside the roads.
    bool FindClosestPointFromAnyRoad(const glm::vec3& worldPoint, const traffic::Crossroad* crossroad,
                                     glm::vec3& roadPoint) const;
    std::vector<glm::vec3> FindCandiatePointsInOutLanes(const traffic::Crossroad* crossroad,
                                                        const glm::vec3& worldPoint) const;
    std::vector<glm::vec3> FindCandiatePointsInInLanes(const traffic::Crossroad* crossroad,
                                                       const glm::vec3& worldPoint) const;
    traffic::Crossroad* FindConnectedCrossroad(const traffic::Crossroad* crossroad, const glm::vec3& direction) const;

private:
    VehicleController* const _vehicle;
    std::shared_ptr<ITrafficSettings> _trafficSettings;
    using CrossroadCells = VehicleCrossroadCells;
    // Shared by every vehicle of one traffic area: one index per area, not one per car.
    mutable std::shared_ptr<const CrossroadCells> _cells;
    static std::shared_ptr<const CrossroadCells> SharedCells(const traffic::TrafficAreaController& area);
    static void FileCrossroads(const traffic::TrafficAreaController& area, CrossroadCells& cells);
};

// Aircraft fly straight and never search, but keep a traffic sub-controller like every vehicle.
class HelicopterTrafficSubController final : public VehicleTrafficSubController {
public:
    explicit HelicopterTrafficSubController(VehicleController* vehicle)
        : VehicleTrafficSubController(vehicle), helicopter(vehicle)
    {
    }
    VehicleController* const helicopter;
};

// "(x.xx, y.yy, z.zz)", as positions appear in the logs.
std::string PointText(const glm::vec3& point);

} // namespace scene

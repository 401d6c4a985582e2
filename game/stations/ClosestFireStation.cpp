#include "game/stations/ClosestFireStation.h"

#include "game/stations/FireStationController.h"
#include "game/stations/IFireStationsSystem.h"
#include "scene/points/IPointController.h"
#include "scene/points/IPointView.h"
#include "scene/points/PointsSubController.h"

#include <glm/geometric.hpp>
#include <limits>

namespace game::stations {

const FireStationController* FindClosestFireStation(const IFireStationsSystem& stations, const glm::vec3& focus)
{
    struct Nearest {
        glm::vec3 focus;
        float distance = std::numeric_limits<float>::max();
        const FireStationController* station = nullptr;
    } nearest{focus};
    // One pointer captured: the test stays within the callable's own storage, so the walk allocates nothing.
    stations.Any([&nearest](const FireStationController& station) {
        if (!station.BaseView() || !station.Points()) return false;
        const scene::IPointView* marker = station.Points()->FirstViewOfType(scene::ePointType::WorldUI);
        if (!marker) return false;
        const float distance = glm::distance(nearest.focus, marker->Position());
        if (distance < nearest.distance) {
            nearest.distance = distance;
            nearest.station = &station;
        }
        return false;
    });
    return nearest.station;
}

} // namespace game::stations

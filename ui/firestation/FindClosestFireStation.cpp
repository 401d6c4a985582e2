/*
 * Finds the station nearest a focus point in one pass, keeping the best distance and station so
 * far in a local record that the visiting callback updates.
 */
#include "ui/firestation/FindClosestFireStation.h"

#include "game/stations/FireStationController.h"
#include "game/stations/IFireStationsSystem.h"
#include "scene/points/IPointController.h"
#include "scene/points/IPointView.h"
#include "scene/points/PointsSubController.h"

#include <limits>

#include <glm/geometric.hpp>

namespace ui {

const game::stations::FireStationController* FindClosestFireStation(const game::stations::IFireStationsSystem& stations,
                                                                    const glm::vec3& focus)
{
    struct Nearest {
        glm::vec3 focus;
        // Starting from the largest float lets the first qualifying station win at any lesser
        // distance.
        float distance = std::numeric_limits<float>::max();
        const game::stations::FireStationController* station = nullptr;
    } nearest{focus};
    // One pointer captured: the test stays within the callable's own storage, so the walk allocates nothing.
    stations.Any([&nearest](const game::stations::FireStationController& station) {
        if (!station.BaseView() || !station.Points()) return false;
        const scene::IPointController* point = station.Points()->FindFirstOfType(scene::ePointType::WorldUI);
        if (!point || !point->View()) return false;
        const float distance = glm::distance(nearest.focus, point->View()->Position());
        // Strictly less: with distances 12, 7 and 7 the second station wins and the third does not
        // replace it.
        if (distance < nearest.distance) {
            nearest.distance = distance;
            nearest.station = &station;
        }
        // False even after a match keeps the walk going, since a nearer station may still follow.
        return false;
    });
    return nearest.station;
}

} // namespace ui

#pragma once

#include <glm/vec3.hpp>

namespace game::stations {
class FireStationController;
class IFireStationsSystem;
}

namespace ui {

// The station whose first WorldUI point is nearest to `focus`; a later station wins only when strictly
// nearer. Stations without a view or without such a point are skipped; none qualifies: null.
// Makes no list, so the badges may call it every frame.
const game::stations::FireStationController* FindClosestFireStation(const game::stations::IFireStationsSystem& stations,
                                                                    const glm::vec3& focus);

} // namespace ui

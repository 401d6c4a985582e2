#pragma once

#include <glm/vec3.hpp>

namespace game::stations {

class FireStationController;
class IFireStationsSystem;

// The station whose WorldUI point is nearest to `focus`; stations without a view or that point are
// skipped, and of equally near ones the first listed wins. None when no station qualifies. It allocates
// nothing, since the badges and the main screen ask every frame they refresh.
const FireStationController* FindClosestFireStation(const IFireStationsSystem& stations, const glm::vec3& focus);

} // namespace game::stations

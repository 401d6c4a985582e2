#pragma once

#include <cstdint>

namespace game::buildings {

// A count raised by every write of a building's state and by every building a district takes in or lets
// go. Readers that keep what they count over many buildings between frames (a district's unlocked
// buildings, asked by its fire countdown every frame) compare it instead of walking them again; it only
// ever grows.
std::uint64_t BuildingStatesRevision();
void MarkBuildingStatesChanged();

} // namespace game::buildings

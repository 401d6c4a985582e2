/*
 * Holds the model's two out-of-line setters, which check their input before they write.
 */
#include "game/resources/ResourceContainerModel.h"

#include <algorithm>
#include <cmath>

namespace game::resources {

void ResourceContainerModel::SetCapacity(float newCapacity)
{
    if (!std::isfinite(newCapacity)) return;
    Capacity = newCapacity <= 0.0f ? 0.0f : newCapacity;
    // With 80 held, a new capacity of 50 leaves 50; a later rise does not restore the 30.
    if (Amount > Capacity) Amount = Capacity;
}

void ResourceContainerModel::SetDeltaPerSecond(float deltaPerSecond)
{
    if (!std::isfinite(deltaPerSecond)) return;
    DeltaPerSecond = deltaPerSecond;
}

} // namespace game::resources

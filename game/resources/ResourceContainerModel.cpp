#include "game/resources/ResourceContainerModel.h"

#include <algorithm>
#include <cmath>

namespace game::resources {

void ResourceContainerModel::SetCapacity(float newCapacity)
{
    if (!std::isfinite(newCapacity)) return;
    Capacity = newCapacity <= 0.0f ? 0.0f : newCapacity;
    if (Amount > Capacity) Amount = Capacity;
}

float ResourceContainerModel::Add(float amount)
{
    if (!std::isfinite(amount) || amount < 0.0f) return 0.0f;
    const float added = std::min(amount, Capacity - Amount);
    Amount += added;
    // Rounding must never leave the amount above the capacity.
    if (Amount > Capacity) Amount = Capacity;
    return added;
}

float ResourceContainerModel::Substract(float amount)
{
    if (!std::isfinite(amount) || amount < 0.0f) return 0.0f;
    const float removed = std::min(amount, Amount);
    Amount -= removed;
    if (Amount < 0.0f) Amount = 0.0f;
    return removed;
}

void ResourceContainerModel::SetDeltaPerSecond(float deltaPerSecond)
{
    if (!std::isfinite(deltaPerSecond)) return;
    DeltaPerSecond = deltaPerSecond;
}

} // namespace game::resources

#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace game::resources {

// An amount between 0 and a capacity, and the change per second its container applies. After every
// operation 0 <= Amount <= Capacity. Non-finite inputs change nothing (the container logs them).
// A model starts a cache line: a transfer's pour reads and writes its amounts and the fire's money in
// one.
class alignas(64) ResourceContainerModel {
public:
    ResourceContainerModel(int32_t resourceType, int32_t containerType)
        : resourceType(resourceType), containerType(containerType)
    {
    }
    virtual ~ResourceContainerModel() = default;

    const int32_t resourceType;
    const int32_t containerType;
    float Capacity = 0.0f;
    float Amount = 0.0f;
    float DeltaPerSecond = 0.0f;
    // How many views are bound to the container (its views sub-controller keeps the count). A change of
    // the amount with none bound tells nobody, so the transfers that pour every frame test it here,
    // beside the amount, instead of reaching the views sub-controller.
    uint32_t BoundViews = 0;

    // 0 for a capacity of 0 or less; a larger amount is cut to the new capacity.
    void SetCapacity(float newCapacity);
    // What was added: nothing for a negative amount, at most the free room. Inline: every running
    // transfer adds and removes twice per frame.
    [[gnu::always_inline]] float Add(float amount)
    {
        if (!std::isfinite(amount) || amount < 0.0f) return 0.0f;
        const float added = std::min(amount, Capacity - Amount);
        Amount += added;
        // Rounding must never leave the amount above the capacity.
        if (Amount > Capacity) Amount = Capacity;
        return added;
    }
    // What was removed: nothing for a negative amount, at most what is held.
    [[gnu::always_inline]] float Substract(float amount)
    {
        if (!std::isfinite(amount) || amount < 0.0f) return 0.0f;
        const float removed = std::min(amount, Amount);
        Amount -= removed;
        if (Amount < 0.0f) Amount = 0.0f;
        return removed;
    }
    void SetDeltaPerSecond(float deltaPerSecond);

    // The district of the container's owner where the game gives one; 0 otherwise. Read by the transfer
    // rule every tick, so it is a virtual call rather than a cast.
    virtual int32_t OwnerDistrict() const { return 0; }
    // Where a fire keeps the money its pours earn; none for other containers. Asked for every pour
    // of every running transfer, so it is a virtual call rather than a cast.
    virtual double* EarnedMoney() { return nullptr; }
};

} // namespace game::resources

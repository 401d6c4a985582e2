#pragma once

#include "game/resources/ResourceContainerModel.h"
#include "game/resources/ViewsSubController.h"

#include <cmath>
#include <memory>

namespace game::resources::detail {

// One line per refused value: a value that is not a number must never reach a model, view or save.
void LogNonFinite(const char* operation, float value);

// What a container's Add and Substract do: change the model, then tell the views what changed. Shared by
// the container and by the transfers that pour into containers they can reach directly, so both do
// exactly the same. With no view bound nothing is told, so the full and empty tests are skipped.
[[gnu::always_inline]] inline float AddAndTell(ResourceContainerModel& model, ViewsSubController* views, float amount)
{
    if (!std::isfinite(amount)) [[unlikely]] {
        LogNonFinite("Add", amount);
        return 0.0f;
    }
    if (!views || !views->HasViews()) [[likely]]
        return model.Add(amount);
    const bool wasFull = model.Amount >= model.Capacity;
    const bool wasEmpty = model.Amount <= 0.0f;
    const float added = model.Add(amount);
    views->OnAdded(added, !wasFull && model.Amount >= model.Capacity, wasEmpty && !(model.Amount <= 0.0f));
    return added;
}

[[gnu::always_inline]] inline float SubstractAndTell(ResourceContainerModel& model, ViewsSubController* views, float amount)
{
    if (!std::isfinite(amount)) [[unlikely]] {
        LogNonFinite("Substract", amount);
        return 0.0f;
    }
    if (!views || !views->HasViews()) [[likely]]
        return model.Substract(amount);
    const bool wasEmpty = model.Amount <= 0.0f;
    const bool wasFull = model.Amount >= model.Capacity;
    const float removed = model.Substract(amount);
    views->OnSubstract(removed, !wasEmpty && model.Amount <= 0.0f, wasFull && !(model.Amount >= model.Capacity));
    return removed;
}

// The same for a container that keeps its views at `slot`: with none bound (the model's count says so)
// the views sub-controller is not reached at all.
[[gnu::always_inline]] inline float AddAndTell(ResourceContainerModel& model, const std::shared_ptr<ViewsSubController>& slot,
                                               float amount)
{
    if (model.BoundViews == 0 && std::isfinite(amount)) [[likely]]
        return model.Add(amount);
    return AddAndTell(model, slot.get(), amount);
}

[[gnu::always_inline]] inline float SubstractAndTell(ResourceContainerModel& model,
                                                     const std::shared_ptr<ViewsSubController>& slot, float amount)
{
    if (model.BoundViews == 0 && std::isfinite(amount)) [[likely]]
        return model.Substract(amount);
    return SubstractAndTell(model, slot.get(), amount);
}

} // namespace game::resources::detail

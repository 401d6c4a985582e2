#pragma once

#include "platform/json/FieldList.h"

#include <cstdint>

namespace game::resources {

// The saved form of a container; the field names are the save's keys. The container type is not saved:
// the owner knows it.
template <class MODEL>
struct ResourceContainerPersistentData {
    int32_t resourceType = 0;
    float capacity = 0.0f;
    float amount = 0.0f;
    float deltaPerSecond = 0.0f;

    ResourceContainerPersistentData() = default;
    explicit ResourceContainerPersistentData(const MODEL& model)
        : resourceType(model.resourceType), capacity(model.Capacity), amount(model.Amount),
          deltaPerSecond(model.DeltaPerSecond)
    {
    }
    virtual ~ResourceContainerPersistentData() = default;
    ResourceContainerPersistentData(const ResourceContainerPersistentData&) = default;
    ResourceContainerPersistentData& operator=(const ResourceContainerPersistentData&) = default;

    // Writes the values into the model itself, so no view is told. The resource type stays the model's.
    virtual void Apply(MODEL& model) const
    {
        model.SetCapacity(capacity);
        model.Substract(model.Amount);
        model.Add(amount);
        model.SetDeltaPerSecond(deltaPerSecond);
    }

    static void JsonFields(platform::json::FieldList<ResourceContainerPersistentData>& f)
    {
        f.Field("resourceType", &ResourceContainerPersistentData::resourceType);
        f.Field("capacity", &ResourceContainerPersistentData::capacity);
        f.Field("amount", &ResourceContainerPersistentData::amount);
        f.Field("deltaPerSecond", &ResourceContainerPersistentData::deltaPerSecond);
    }
};

} // namespace game::resources

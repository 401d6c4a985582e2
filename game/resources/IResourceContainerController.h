#pragma once

#include <cstdint>
#include <memory>
#include <typeinfo>

namespace game::resources {

class ResourceContainerModel;
class TransferSubController;
class ViewsSubController;
class PersistentSubController;

// A resource container: an amount between 0 and a capacity that may change by itself every tick, pour
// into other containers over time, tell its views of every change and be saved as a snapshot.
// Containers are held by std::shared_ptr.
class IResourceContainerController {
public:
    virtual ~IResourceContainerController() = default;

    // The container's own class.
    virtual const std::type_info& Type() const = 0;
    virtual ResourceContainerModel& BaseModel() = 0;
    virtual const ResourceContainerModel& BaseModel() const = 0;
    virtual int32_t ResourceType() const = 0;
    virtual int32_t ContainerType() const = 0;
    virtual float Amount() const = 0;
    virtual float Capacity() const = 0;
    virtual float DeltaPerSecond() const = 0;
    // Amount >= Capacity / Amount <= 0: a container of capacity 0 is both.
    virtual bool IsFull() const = 0;
    virtual bool IsEmpty() const = 0;
    // Made by Initialize; none before.
    virtual TransferSubController* Transfer() const = 0;
    virtual ViewsSubController* Views() const = 0;
    virtual PersistentSubController* PersistentData() const = 0;
    // Where the container keeps its views sub-controller when its Add and Substract do nothing but
    // change BaseModel() and tell those views (as every ResourceContainerController does); none
    // otherwise. A running transfer pours into such a container without a call per pour.
    virtual const std::shared_ptr<ViewsSubController>* PlainViewsSlot() const { return nullptr; }

    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    // The change per second, then the running transfers.
    virtual void Tick(float deltaTime) = 0;
    virtual void SetCapacity(float value) = 0;
    virtual float Add(float amount) = 0;
    virtual float Substract(float amount) = 0;
    virtual void SetDeltaPerSecond(float deltaPerSecond) = 0;
};

} // namespace game::resources

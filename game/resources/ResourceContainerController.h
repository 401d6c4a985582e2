#pragma once

#include "game/resources/ContainerAmounts.h"
#include "game/resources/IResourceContainerController.h"
#include "game/resources/PersistentSubController.h"
#include "game/resources/ResourceContainerModel.h"
#include "game/resources/TransferSubController.h"
#include "game/resources/ViewsSubController.h"
#include "platform/di/Container.h"
#include "platform/engine/Log.h"

#include <cmath>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace game::resources {

// A container around a MODEL (ResourceContainerModel or a class derived from it). Made through the
// factories, set up by its owner, then initialised; its owner ticks and disposes it.
// The container starts a cache line, which holds what its tick reads of it (the model and the transfers).
template <class MODEL>
class alignas(64) ResourceContainerController : public IResourceContainerController, public platform::di::IInjectable {
    static_assert(std::is_base_of_v<ResourceContainerModel, MODEL>);

public:
    explicit ResourceContainerController(std::shared_ptr<MODEL> model) : model(std::move(model)) {}
    ~ResourceContainerController() override = default;

    static platform::di::NeedList Needs()
    {
        return {platform::di::Need::Of<TransferSubController::Factory>(),
                platform::di::Need::Of<ViewsSubController::Factory>(),
                platform::di::Need::Of<PersistentSubController::Factory>()};
    }
    void Inject(platform::di::Container& container) override
    {
        _transferFactory = container.Resolve<TransferSubController::Factory>();
        _viewsFactory = container.Resolve<ViewsSubController::Factory>();
        _persistentFactory = container.Resolve<PersistentSubController::Factory>();
    }

    MODEL& Model() { return *model; }
    const MODEL& Model() const { return *model; }

    const std::type_info& Type() const override { return typeid(*this); }
    ResourceContainerModel& BaseModel() override { return *model; }
    const ResourceContainerModel& BaseModel() const override { return *model; }
    int32_t ResourceType() const override { return model->resourceType; }
    int32_t ContainerType() const override { return model->containerType; }
    float Amount() const override { return model->Amount; }
    float Capacity() const override { return model->Capacity; }
    float DeltaPerSecond() const override { return model->DeltaPerSecond; }
    bool IsFull() const override { return Full(); }
    bool IsEmpty() const override { return Empty(); }
    TransferSubController* Transfer() const override { return _transfer.get(); }
    ViewsSubController* Views() const override { return _views.get(); }
    PersistentSubController* PersistentData() const override { return _persistentData.get(); }
    const std::shared_ptr<ViewsSubController>* PlainViewsSlot() const final { return &_views; }

    void Initialize() override
    {
        if (_transferFactory) _transfer = _transferFactory->Create(this);
        if (_viewsFactory) _views = _viewsFactory->Create(this);
        if (_persistentFactory) _persistentData = _persistentFactory->Create(this);
        if (!_transfer || !_views || !_persistentData)
            platform::engine::Log::Error("Resource container initialised without its sub-controller factories");
        if (_transfer) _transfer->Initialize();
        if (_views) _views->Initialize();
        if (_persistentData) _persistentData->Initialize();
    }

    void Dispose() override
    {
        if (_transfer) _transfer->Dispose();
        if (_views) _views->Dispose();
        if (_persistentData) _persistentData->Dispose();
    }

    void Tick(float deltaTime) override
    {
        if (!std::isfinite(deltaTime)) {
            detail::LogNonFinite("Tick", deltaTime);
            return;
        }
        if (model->DeltaPerSecond != 0.0f) [[unlikely]]
            return TickChanging(deltaTime);
        // Most containers pour into nothing most frames: they make no call for it.
        if (_transfer && _transfer->TransferCount() != 0) _transfer->Tick(deltaTime);
    }

    void SetCapacity(float value) override
    {
        if (!std::isfinite(value)) {
            detail::LogNonFinite("SetCapacity", value);
            return;
        }
        const float old = model->Capacity;
        model->SetCapacity(value);
        if (_views) _views->OnCapacityChanged(value - old);
    }

    // Final, as PlainViewsSlot says: a transfer pours into any such container without calling them.
    float Add(float amount) final { return detail::AddAndTell(*model, _views, amount); }
    float Substract(float amount) final { return detail::SubstractAndTell(*model, _views, amount); }

    void SetDeltaPerSecond(float deltaPerSecond) override
    {
        if (!std::isfinite(deltaPerSecond)) {
            detail::LogNonFinite("SetDeltaPerSecond", deltaPerSecond);
            return;
        }
        const float old = model->DeltaPerSecond;
        model->SetDeltaPerSecond(deltaPerSecond);
        if (_views) _views->OnSetDeltaPerSecond(deltaPerSecond - old);
    }

    std::shared_ptr<MODEL> model;

protected:
    // The tick of a container that changes by itself, out of the other's line: with no call in it,
    // that tick (and the transfers' steady tick in it) keeps what it holds in registers it need not save.
    [[gnu::noinline]] void TickChanging(float deltaTime)
    {
        const float x = model->DeltaPerSecond * deltaTime;
        if (x > 0.0f) {
            Add(x);
        } else {
            Substract(-x);
        }
        if (_transfer && _transfer->TransferCount() != 0) _transfer->Tick(deltaTime);
    }

    // The same tests without a virtual call, for the container's own steps.
    bool Full() const { return model->Amount >= model->Capacity; }
    bool Empty() const { return model->Amount <= 0.0f; }

    std::shared_ptr<TransferSubController> _transfer;
    std::shared_ptr<PersistentSubController> _persistentData;
    std::shared_ptr<ViewsSubController> _views;
    std::shared_ptr<TransferSubController::Factory> _transferFactory;
    std::shared_ptr<ViewsSubController::Factory> _viewsFactory;
    std::shared_ptr<PersistentSubController::Factory> _persistentFactory;
};

} // namespace game::resources

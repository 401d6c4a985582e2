#pragma once

#include "game/resources/IResourceContainerController.h"
#include "game/resources/ResourceContainerFactories.h"
#include "game/resources/ResourceContainerModel.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Log.h"

#include <cmath>
#include <memory>

namespace game::resources {

// Saves a container's model as a snapshot and loads one back into it.
class PersistentSubController : public platform::di::IInjectable {
public:
    using Factory = platform::di::PlaceholderFactory<PersistentSubController, IResourceContainerController*>;

    explicit PersistentSubController(IResourceContainerController* container) : _resourceContainer(container) {}
    ~PersistentSubController() override = default;

    static platform::di::NeedList Needs() { return {platform::di::Need::Of<IResourceContainerPersistentDataFactory>()}; }
    void Inject(platform::di::Container& container) override
    {
        _persistentDataFactory = container.Resolve<IResourceContainerPersistentDataFactory>();
    }

    // The snapshot T of the model taken as an R (a default T when the model is not an R).
    template <class T, class R>
    T GeneratePersistentData() const
    {
        const R* model = dynamic_cast<const R*>(&_resourceContainer->BaseModel());
        if (!model || !_persistentDataFactory) {
            platform::engine::Log::Error("Resource container: no snapshot made, the model is not of the asked class");
            return T();
        }
        return _persistentDataFactory->template Create<T, R>(*model);
    }

    // Applies the snapshot to the model taken as an R. A snapshot with a value that is not a number is
    // refused whole, so a corrupt save cannot reach a view.
    template <class T, class R>
    void LoadPersistentData(const T& persistentData)
    {
        R* model = dynamic_cast<R*>(&_resourceContainer->BaseModel());
        if (!model) {
            platform::engine::Log::Error("Resource container: snapshot not loaded, the model is not of the asked class");
            return;
        }
        if (!std::isfinite(persistentData.capacity) || !std::isfinite(persistentData.amount) ||
            !std::isfinite(persistentData.deltaPerSecond)) {
            platform::engine::Log::Error("Resource container: saved snapshot with a value that is not a number; ignored");
            return;
        }
        persistentData.Apply(*model);
    }

    void Initialize() {}
    void Dispose() {}

private:
    IResourceContainerController* _resourceContainer = nullptr;
    std::shared_ptr<IResourceContainerPersistentDataFactory> _persistentDataFactory;
};

} // namespace game::resources

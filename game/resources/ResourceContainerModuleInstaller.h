#pragma once

#include "game/resources/TransferSubController.h"
#include "platform/di/IInstaller.h"

#include <functional>
#include <memory>

namespace game::resources {

// The container module: the three sub-controller factories and the container, model and snapshot
// factories. A game may choose the transfer sub-controller of each container.
class ResourceContainerModuleInstaller : public platform::di::IInstaller {
public:
    using TransferProducer =
        std::function<std::shared_ptr<TransferSubController>(platform::di::Container&, IResourceContainerController*)>;

    ResourceContainerModuleInstaller() = default;
    explicit ResourceContainerModuleInstaller(TransferProducer transferProducer)
        : _transferProducer(std::move(transferProducer))
    {
    }

    void InstallBindings(platform::di::Container& container) override;

private:
    TransferProducer _transferProducer;
};

} // namespace game::resources

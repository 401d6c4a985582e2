/*
 * Binds the module's factories into an injection container, and defines the one error line that
 * the container templates share for non-finite input.
 */
#include "game/resources/ResourceContainerModuleInstaller.h"

#include "game/resources/PersistentSubController.h"
#include "game/resources/ResourceContainerFactories.h"
#include "game/resources/ViewsSubController.h"
#include "platform/di/Container.h"

#include <fmt/format.h>

namespace game::resources {

namespace detail {
void LogNonFinite(const char* operation, float value)
{
    platform::engine::Log::Error(fmt::format("Resource container: {} with {} refused; nothing changed", operation, value));
}
} // namespace detail

void ResourceContainerModuleInstaller::InstallBindings(platform::di::Container& container)
{
    // An empty producer leaves the factory to its default way of making the product; a given one
    // chooses each transfer sub-controller.
    if (_transferProducer) {
        container.BindFactory<TransferSubController::Factory>().ProducedBy(_transferProducer);
    } else {
        container.BindFactory<TransferSubController::Factory>();
    }
    container.BindFactory<ViewsSubController::Factory>();
    container.BindFactory<PersistentSubController::Factory>();
    // One shared instance each: these factories hold nothing but a weak reference to the container
    // that injected them.
    container.Bind<IResourceContainerControllerFactory>().AsSingle();
    container.Bind<IResourceContainerModelFactory>().AsSingle();
    container.Bind<IResourceContainerPersistentDataFactory>().AsSingle();
}

} // namespace game::resources

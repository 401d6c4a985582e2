/*
 * Binds the effects service held in a serialized handle to its interface, so that injected classes
 * can ask for IResourcesEffectsService.
 */
#include "game/currencies/ResourcesEffectsInstaller.h"

#include "platform/di/Container.h"
#include "platform/engine/HandleFields.h"
#include "platform/engine/Log.h"

namespace game::currencies {

void ResourcesEffectsInstaller::InstallBindings(platform::di::Container& container)
{
    ResourcesEffectsService* service = resourcesEffectsService.get();
    // An empty handle leaves the interface unbound and logs an error instead of binding a null
    // pointer.
    if (!service) {
        platform::engine::Log::Error("ResourcesEffectsInstaller has no effects service to bind");
        return;
    }
    container.Bind<IResourcesEffectsService>().FromInstance(static_cast<IResourcesEffectsService*>(service));
}

void ResourcesEffectsInstaller::JsonFields(platform::json::FieldList<ResourcesEffectsInstaller>& f)
{
    f.Field("resourcesEffectsService", &ResourcesEffectsInstaller::resourcesEffectsService);
}

} // namespace game::currencies

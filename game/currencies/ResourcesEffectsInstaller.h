#pragma once

#include "game/currencies/ResourcesEffectsService.h"
#include "platform/di/MonoInstaller.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"

namespace game::currencies {

// Binds the scene's currency effects (a component of the interface object) as IResourcesEffectsService.
class ResourcesEffectsInstaller : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
    static void JsonFields(platform::json::FieldList<ResourcesEffectsInstaller>& f);

    platform::engine::Handle<ResourcesEffectsService> resourcesEffectsService;
};

} // namespace game::currencies

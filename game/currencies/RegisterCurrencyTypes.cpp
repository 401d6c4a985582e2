/*
 * Makes the currency module's types known by name: the records to the default JSON registry, the
 * scene components to the type registry the caller passes in. The records go through RegisterJson,
 * which checks for an earlier registration first.
 */
#include "game/currencies/RegisterCurrencyTypes.h"

#include "game/currencies/CurrenciesPersistentModel.h"
#include "game/currencies/CurrencyCollectView.h"
#include "game/currencies/CurrencyModel.h"
#include "game/currencies/CurrencySaveModel.h"
#include "game/currencies/ResourcesEffectsInstaller.h"
#include "game/currencies/ResourcesEffectsService.h"
#include "game/currencies/core/CurrencyCoreInstaller.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/json/Registry.h"

namespace game::currencies {

namespace {
template <class T>
void RegisterJson(const char* name)
{
    auto& json = platform::json::Registry::Default();
    // A record the registry already knows is skipped, so calling again does not register it twice.
    if (json.Find<T>() == nullptr) {
        json.Register<T>(name);
    }
}
} // namespace

void RegisterCurrencyTypes(platform::engine::TypeRegistry& registry)
{
    RegisterJson<CurrencyModel>("CurrencyModel");
    RegisterJson<CurrencySaveModel>("CurrencySaveModel");
    RegisterJson<CurrenciesPersistentModel>("CurrenciesPersistentModel");
    // These names are plain strings, so renaming a class does not change the name it is registered
    // under.
    registry.RegisterComponent<core::CurrencyCoreInstaller>("CurrencyCoreInstaller");
    registry.RegisterComponent<CurrencyCollectView>("CurrencyCollectView");
    registry.RegisterComponent<ResourcesEffectsService>("ResourcesEffectsService");
    registry.RegisterComponent<ResourcesEffectsInstaller>("ResourcesEffectsInstaller");
}

} // namespace game::currencies

/*
 * Keeps lookup tables for component and asset types, filled by registration and read by name or by
 * C++ type. The header's templates build a type's record and pass it to the Add methods here,
 * which settle name clashes in favour of the first type and log an error. Constructing a registry
 * already enters the engine's own types. Lookups answer null for anything unregistered.
 */
#include "platform/engine/TypeRegistry.h"

#include <fmt/format.h>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/SimulationTypes.h"
#include "platform/engine/Transform.h"

namespace platform::engine {

TypeRegistry::TypeRegistry() { RegisterEngineTypes(); }

TypeRegistry& TypeRegistry::Current() { return Application::Current().Types(); }

void TypeRegistry::RegisterEngineTypes()
{
    ComponentType& t = RegisterComponent<Transform>("Transform");
    t.isTransform = true;
    t.mask = 0;
    RegisterSimulationTypes(*this);
}

void TypeRegistry::AddComponentType(ComponentType& t)
{
    auto it = components_.find(t.name);
    if (it != components_.end() && it->second != &t) {
        Log::Error(fmt::format("Component type name \"{}\" is registered twice for different types; the first "
                               "one stays. Qualify one of the names.",
                               t.name));
        // Leaving here keeps the refused type out of the by-type map and the ordered list too.
        return;
    }
    if (it == components_.end()) {
        components_[t.name] = &t;
        componentOrder_.push_back(&t);
    }
    componentsByType_[t.type] = &t;
}

const ComponentType* TypeRegistry::FindComponent(std::string_view name) const
{
    auto it = components_.find(std::string(name));
    return it == components_.end() ? nullptr : it->second;
}

const ComponentType* TypeRegistry::FindComponent(std::type_index type) const
{
    auto it = componentsByType_.find(type);
    return it == componentsByType_.end() ? nullptr : it->second;
}

// When the name is taken, the caller gets the record already stored, and the new one is dropped
// along with its read function.
AssetType& TypeRegistry::AddAssetType(AssetType t)
{
    auto it = assets_.find(t.name);
    if (it != assets_.end()) {
        if (it->second->type != t.type)
            Log::Error(fmt::format("Asset type name \"{}\" is registered twice for different types; the first one "
                                   "stays.",
                                   t.name));
        return *it->second;
    }
    auto p = std::make_unique<AssetType>(std::move(t));
    // Taken before the move empties p; the record stays at its heap address, so the pointer in
    // assetsBySharedPtr_ stays good.
    AssetType& ref = *p;
    assets_[ref.name] = std::move(p);
    assetsBySharedPtr_[ref.sharedPtrType] = &ref;
    return ref;
}

const AssetType* TypeRegistry::FindAsset(std::string_view name) const
{
    auto it = assets_.find(std::string(name));
    return it == assets_.end() ? nullptr : it->second.get();
}

} // namespace platform::engine

namespace platform::engine {
const AssetType* TypeRegistry::FindAssetBySharedPtr(std::type_index sharedPtrType) const
{
    // The key is the type of std::shared_ptr<T>, so looking up T itself finds nothing.
    auto it = assetsBySharedPtr_.find(sharedPtrType);
    return it == assetsBySharedPtr_.end() ? nullptr : it->second;
}
} // namespace platform::engine

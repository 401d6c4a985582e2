#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Asset.h"
#include "platform/engine/ComponentType.h"
#include "platform/json/FieldList.h"
#include "platform/json/Registry.h"

namespace platform::engine {

// A registered asset type (settings objects, clips, mixers, animator controllers).
struct AssetType {
    std::string name;
    std::type_index type{typeid(void)};
    std::function<std::shared_ptr<void>()> create;
    // Reads the whole file document into a fresh asset; answers false after logging what is wrong.
    std::function<bool(void* asset, const nlohmann::json& doc, const std::string& file)> read;
    std::shared_ptr<Asset> (*asAsset)(const std::shared_ptr<void>&) = nullptr;
    // Stores a loaded asset into a `std::shared_ptr<T>` field (resource paths in scene files).
    void (*assignShared)(void* sharedPtrField, const std::shared_ptr<void>& asset) = nullptr;
    std::type_index sharedPtrType{typeid(void)};
};

// Explicit registry of component, record and asset types by name. Each application has one; the
// executables and tests fill it through the registration functions (fire::RegisterAllTypes).
// Names are the C++ class names, qualified only where two share a simple name.
class TypeRegistry {
public:
    TypeRegistry();

    static TypeRegistry& Current();

    // Registers component type T under `name` (default: its simple class name).
    template <class T>
    ComponentType& RegisterComponent(std::string name = {})
    {
        ComponentType& t = ComponentType::Of<T>();
        if (!name.empty()) t.name = std::move(name);
        AddComponentType(t);
        return t;
    }
    const ComponentType* FindComponent(std::string_view name) const;
    const ComponentType* FindComponent(std::type_index type) const;
    const std::vector<const ComponentType*>& ComponentTypes() const { return componentOrder_; }

    // Registers asset type T. `read` fills a fresh asset from the file's document; without one the
    // asset is created with its defaults.
    template <class T>
    AssetType& RegisterAsset(std::string name,
                             std::function<bool(T&, const nlohmann::json&, const std::string&)> read = {})
    {
        AssetType t;
        t.name = std::move(name);
        t.type = std::type_index(typeid(T));
        t.create = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
        if (read) {
            t.read = [read](void* asset, const nlohmann::json& doc, const std::string& file) {
                return read(*static_cast<T*>(asset), doc, file);
            };
        }
        t.sharedPtrType = std::type_index(typeid(std::shared_ptr<T>));
        t.assignShared = [](void* field, const std::shared_ptr<void>& asset) {
            *static_cast<std::shared_ptr<T>*>(field) = std::static_pointer_cast<T>(asset);
        };
        if constexpr (std::is_base_of_v<Asset, T>) {
            t.asAsset = [](const std::shared_ptr<void>& p) -> std::shared_ptr<Asset> {
                return std::static_pointer_cast<T>(p);
            };
        }
        return AddAssetType(std::move(t));
    }
    const AssetType* FindAsset(std::string_view name) const;
    // The asset type whose `std::shared_ptr<T>` has this type, or null.
    const AssetType* FindAssetBySharedPtr(std::type_index sharedPtrType) const;

    // Registers a record type (nested values named by "$type") with the JSON layer's registry.
    template <class T, class... Bases>
    void RegisterRecord(std::string name)
    {
        platform::json::Registry::Default().Register<T, Bases...>(std::move(name));
    }

    // The engine's own components (Transform and friends). Called by the constructor.
    void RegisterEngineTypes();

private:
    void AddComponentType(ComponentType& t);
    AssetType& AddAssetType(AssetType t);

    std::unordered_map<std::string, const ComponentType*> components_;
    std::unordered_map<std::type_index, const ComponentType*> componentsByType_;
    std::vector<const ComponentType*> componentOrder_;
    std::unordered_map<std::string, std::unique_ptr<AssetType>> assets_;
    std::unordered_map<std::type_index, const AssetType*> assetsBySharedPtr_;
};

} // namespace platform::engine

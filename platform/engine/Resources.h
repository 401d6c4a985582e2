#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/engine/Asset.h"
#include "platform/engine/AsyncOperation.h"

namespace platform::json {
class ConverterList;
}

namespace platform::engine {

class GameObject;
class World;
class TypeRegistry;

// A loaded resource: a template tree or an asset of a registered type.
struct LoadedResource {
    std::string path;
    std::string typeName;            // "template" or the registered asset type name
    GameObject* templateRoot = nullptr;
    std::shared_ptr<void> asset;
    std::type_index assetType{typeid(void)};
    std::shared_ptr<Asset> asAsset;  // set when the asset type derives from Asset

    template <class T>
    std::shared_ptr<T> Get() const
    {
        if (!asset) return nullptr;
        if (assetType == std::type_index(typeid(T))) return std::static_pointer_cast<T>(asset);
        if constexpr (std::is_polymorphic_v<T>) {
            if (asAsset) return std::dynamic_pointer_cast<T>(asAsset);
        }
        return nullptr;
    }
};

// An asynchronous resource request: completes in the next frame's asynchronous phase (never inside
// the call). Afterwards `resource()` is the loaded resource, or null when missing.
class ResourceRequest : public AsyncOperation {
public:
    ResourceRequest() = default;

    const LoadedResource* resource() const { return resource_; }
    GameObject* templateRoot() const { return resource_ ? resource_->templateRoot : nullptr; }
    template <class T>
    std::shared_ptr<T> asset() const
    {
        return resource_ ? resource_->Get<T>() : nullptr;
    }
    const std::string& path() const { return path_; }

private:
    friend class Resources;
    std::string path_;
    const LoadedResource* resource_ = nullptr;
    int requestFrame_ = 0;
};

// The resources folder: `<content>/resources/<path>.json`, addressed by path without the extension.
// A file's "type" is "template" (the object tree in "root") or a registered asset type.
// All loads of one path share one instance. A path that is absolute, has a ".." segment, or holds a
// backslash or NUL counts as missing (logged error); nothing outside the folder is ever read.
class Resources {
public:
    Resources(World& world, TypeRegistry& types, std::filesystem::path folder);
    ~Resources();
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    static Resources& Current();

    bool Exists(std::string_view path) const;

    // The paths of the templates directly in a folder of the resources (not in its subfolders),
    // ordered by file name byte by byte; an unsafe or missing folder has none. Files that are assets
    // rather than templates are left out.
    std::vector<std::string> ListTemplates(std::string_view folderPath);

    // The template root (never live, gets no callbacks); null when missing or not a template.
    GameObject* LoadTemplate(std::string_view path);

    // The cached asset; null when missing or of another kind (a template is not an asset).
    template <class T>
    std::shared_ptr<T> Load(std::string_view path)
    {
        const LoadedResource* r = LoadResource(path);
        return r ? r->Get<T>() : nullptr;
    }

    // Either kind; null when missing or malformed.
    const LoadedResource* LoadResource(std::string_view path);

    // Reads a resource now, ahead of its first use, so that the use finds it loaded: what a scene names
    // for later (a hidden menu's animator controller) is read with the scene rather than in play. Quiet:
    // a resource that is missing or fails to read is neither logged nor kept, and its first use reads
    // and reports it as it would have.
    void Preload(std::string_view path);

    std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path);

    // These do nothing but count their calls.
    std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
    void CollectGarbage() { ++gcCalls_; }
    int unloadUnusedAssetsCalls() const { return unloadCalls_; }
    int collectGarbageCalls() const { return gcCalls_; }

    const std::filesystem::path& folder() const { return folder_; }

    // Converters that let `std::shared_ptr<Asset>` fields of registered asset types be given as
    // resource paths in scene files and templates.
    std::shared_ptr<const platform::json::ConverterList> FieldConverters();

    // Called by the application in the asynchronous phase.
    void ProcessAsync();
    // Drops every cached resource (templates are destroyed).
    void Clear();

private:
    World& world_;
    TypeRegistry& types_;
    std::filesystem::path folder_;
    std::unordered_map<std::string, std::unique_ptr<LoadedResource>> cache_;
    std::vector<std::shared_ptr<ResourceRequest>> pending_;
    std::vector<std::shared_ptr<ResourceRequest>> processing_;
    std::shared_ptr<const platform::json::ConverterList> converters_;
    int unloadCalls_ = 0;
    int gcCalls_ = 0;
};

} // namespace platform::engine

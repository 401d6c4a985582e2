#pragma once

#include "platform/sdk/SpriteAssets.h"
#include "server/assets/AssetProvider.h"
#include "server/assets/Atlas.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::engine {
class Preferences;
}

namespace server::assets {

// The app's resources folder: the last source.
class FromResourcesFolderProvider final : public AssetProvider {
public:
    using Loader = std::function<std::shared_ptr<void>(std::type_index type, const std::string& name)>;
    explicit FromResourcesFolderProvider(Loader loader) : _loader(std::move(loader)) {}
    std::shared_ptr<void> ProvideResource(std::type_index type, const std::string& name, bool closeBundle,
                                          CleanType cleanType) override;

private:
    Loader _loader;
};

// Sprites of the build's sprite atlases, first atlas first. A sprite found for another asset type
// ends the request with none.
class FromNewAtlasSystemProvider final : public AssetProvider {
public:
    explicit FromNewAtlasSystemProvider(std::vector<std::shared_ptr<platform::sdk::SpriteAtlas>> atlases)
        : atlases(std::move(atlases))
    {
    }
    std::shared_ptr<void> ProvideResource(std::type_index type, const std::string& name, bool closeBundle,
                                          CleanType cleanType) override;
    std::vector<std::shared_ptr<platform::sdk::SpriteAtlas>> atlases;
};

// Sprites of the legacy atlas.
class FromAtlasProvider final : public AssetProvider {
public:
    explicit FromAtlasProvider(std::shared_ptr<Atlas> atlas) : atlas(std::move(atlas)) {}
    std::shared_ptr<void> ProvideResource(std::type_index type, const std::string& name, bool closeBundle,
                                          CleanType cleanType) override;
    std::shared_ptr<Atlas> atlas;
};

// Assets of downloaded bundles. Which bundle holds an asset is the text preference under the
// asset's lower-cased name (written by the bundle download).
class FromBundleProvider final : public AssetProvider {
public:
    struct BundleRecord {
        std::string url;    // the bundle's full address
        std::string hash;
        std::uint32_t crc = 0;
    };
    using BundleLookup = std::function<std::optional<BundleRecord>(const std::string& bundleId)>;
    struct BundleData {
        std::shared_ptr<platform::sdk::AssetBundle> bundle;
        std::int32_t assetsCount = 0;
    };

    FromBundleProvider(platform::engine::Preferences* prefs, BundleLookup lookup,
                       std::shared_ptr<platform::sdk::AssetBundleCache> cache);
    std::shared_ptr<void> ProvideResource(std::type_index type, const std::string& name, bool closeBundle,
                                          CleanType cleanType) override;
    bool UnloadResource(const std::string& name) override;
    void Dispose() override;
    // Unloads every name kept for the scene's exit, in order, and keeps the list.
    void OnExitScene();

    std::map<std::string, BundleData> openedBundles;
    std::vector<std::string> toCleanOnExitSceneBundles;

private:
    std::shared_ptr<void> TryResolveResource(const std::string& lowerName, bool closeBundle);
    std::optional<BundleData> OpenBundle(const std::string& lowerName);
    std::string BundleIdOf(const std::string& lowerName) const;

    platform::engine::Preferences* _prefs;
    BundleLookup _lookup;
    std::shared_ptr<platform::sdk::AssetBundleCache> _cache;
};

} // namespace server::assets

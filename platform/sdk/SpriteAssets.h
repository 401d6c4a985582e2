#pragma once

#include "platform/sdk/SdkCallLog.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::sdk {

// A named picture: the texture file it is cut from (relative to the content folder) and its rectangle.
struct Sprite {
    std::string name;
    std::string texture;
    int x = 0, y = 0, width = 0, height = 0;
};

// A sprite atlas shipped with the build: sprites found by name.
class SpriteAtlas {
public:
    SpriteAtlas(std::string name, std::vector<std::shared_ptr<Sprite>> sprites)
        : _name(std::move(name)), _sprites(std::move(sprites))
    {
    }
    const std::string& name() const { return _name; }
    std::shared_ptr<Sprite> GetSprite(const std::string& spriteName) const;
    const std::vector<std::shared_ptr<Sprite>>& sprites() const { return _sprites; }

private:
    std::string _name;
    std::vector<std::shared_ptr<Sprite>> _sprites;
};

// Reads a list of named sprites from <content>/resources/atlas/<name>.json:
// {"sprites": [{"name": ..., "texture": ..., "x": .., "y": .., "width": .., "height": ..}]}.
// Missing or malformed: logged, none. Entries without a name are skipped (logged).
std::optional<std::vector<std::shared_ptr<Sprite>>> LoadSpriteList(const std::string& contentRoot,
                                                                   const std::string& name);

// An engine asset bundle: named assets of any kind.
class AssetBundle {
public:
    explicit AssetBundle(std::string name) : _name(std::move(name)) {}
    const std::string& name() const { return _name; }
    std::vector<std::string> GetAllAssetNames() const;
    std::shared_ptr<void> LoadAsset(const std::string& assetName) const;
    void AddAsset(std::string assetName, std::shared_ptr<void> asset);
    void Unload(bool unloadAllLoadedObjects);
    bool IsUnloaded() const { return _unloaded; }

private:
    std::string _name;
    std::vector<std::pair<std::string, std::shared_ptr<void>>> _assets;
    bool _unloaded = false;
};

// Stand-in for the engine's cached bundle download. This game ships no bundles, so it finds none;
// tests may place bundles under an address.
class AssetBundleCache {
public:
    AssetBundleCache() : _log("AssetBundles") {}
    static std::shared_ptr<AssetBundleCache> Shared();

    bool IsReady() const { return true; }
    // The bundle at that address, or none.
    std::shared_ptr<AssetBundle> LoadFromCacheOrDownload(const std::string& url, const std::string& hash,
                                                         std::uint32_t crc);
    void Place(std::string url, std::shared_ptr<AssetBundle> bundle);

    const SdkCallLog& Log() const { return _log; }

private:
    SdkCallLog _log;
    std::vector<std::pair<std::string, std::shared_ptr<AssetBundle>>> _placed;
};

} // namespace platform::sdk

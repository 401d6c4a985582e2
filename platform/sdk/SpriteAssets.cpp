/*
 * Looks things up by name or address in plain vectors scanned from the front, so the first match
 * wins when a key occurs twice. LoadSpriteList turns a JSON file into the vector that a
 * SpriteAtlas is built from. An AssetBundle is filled through AddAsset and registered through
 * Place, after which LoadFromCacheOrDownload can find it. Lookups hand out shared pointers, so a
 * result outlives the container it came from.
 */
#include "platform/sdk/SpriteAssets.h"

#include "platform/engine/Log.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform::sdk {

using platform::engine::Log;

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& spriteName) const
{
    for (const auto& sprite : _sprites)
        if (sprite && sprite->name == spriteName) return sprite;
    return nullptr;
}

std::optional<std::vector<std::shared_ptr<Sprite>>> LoadSpriteList(const std::string& contentRoot,
                                                                   const std::string& name)
{
    const auto path = std::filesystem::path(contentRoot) / "resources" / "atlas" / (name + ".json");
    std::ifstream in(path);
    if (!in) {
        Log::Error("Sprite list " + name + " not found at " + path.string());
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, a syntax error yields a discarded value. That value is not an
    // object, so the check below catches it too.
    const auto parsed = nlohmann::json::parse(text.str(), nullptr, false);
    if (!parsed.is_object() || !parsed.contains("sprites") || !parsed["sprites"].is_array()) {
        Log::Error("Sprite list " + path.string() + " is not an object with a \"sprites\" array");
        return std::nullopt;
    }
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (const auto& item : parsed["sprites"]) {
        if (!item.is_object() || !item.contains("name") || !item["name"].is_string()) {
            Log::Error("Sprite list " + path.string() + " holds an entry without a name; skipped");
            continue;
        }
        auto sprite = std::make_shared<Sprite>();
        sprite->name = item["name"].get<std::string>();
        // Only the name is required; an absent texture becomes an empty string and an absent
        // number becomes 0.
        sprite->texture = item.value("texture", std::string());
        sprite->x = item.value("x", 0);
        sprite->y = item.value("y", 0);
        sprite->width = item.value("width", 0);
        sprite->height = item.value("height", 0);
        sprites.push_back(std::move(sprite));
    }
    return sprites;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const
{
    std::vector<std::string> names;
    for (const auto& entry : _assets) names.push_back(entry.first);
    return names;
}

std::shared_ptr<void> AssetBundle::LoadAsset(const std::string& assetName) const
{
    // The assets stay in the vector after Unload; this check is what hides them. GetAllAssetNames
    // has no such check and still lists them.
    if (_unloaded) return nullptr;
    for (const auto& [name, asset] : _assets)
        if (name == assetName) return asset;
    // The pointer is untyped, so the caller must cast it back to the type that was added.
    return nullptr;
}

void AssetBundle::AddAsset(std::string assetName, std::shared_ptr<void> asset)
{
    _assets.emplace_back(std::move(assetName), std::move(asset));
}

void AssetBundle::Unload(bool /*unloadAllLoadedObjects*/) { _unloaded = true; }

std::shared_ptr<AssetBundleCache> AssetBundleCache::Shared()
{
    static auto shared = std::make_shared<AssetBundleCache>();
    return shared;
}

std::shared_ptr<AssetBundle> AssetBundleCache::LoadFromCacheOrDownload(const std::string& url,
                                                                        const std::string& hash, std::uint32_t crc)
{
    // The hash and crc are only written to the log; the url alone selects the bundle.
    _log.Add("Load " + url + " hash=" + hash + " crc=" + std::to_string(crc));
    for (const auto& [placedUrl, bundle] : _placed)
        if (placedUrl == url) return bundle;
    return nullptr;
}

void AssetBundleCache::Place(std::string url, std::shared_ptr<AssetBundle> bundle)
{
    _placed.emplace_back(std::move(url), std::move(bundle));
}

} // namespace platform::sdk

/*
 * Answers asset requests through a chain of sources, in which a source that cannot serve a name
 * hands the request on through Next or nextProvider. Atlas sources look the name up directly and
 * end the request on a name hit, whatever type was asked for. The bundle source goes from
 * lower-cased asset name to bundle id in the preferences, from id to a download record, and from
 * there to a bundle of the cache. Bundles that stay open are shared between requests through
 * openedBundles.
 */
#include "server/assets/AssetSources.h"

#include "platform/engine/Preferences.h"

#include <algorithm>
#include <cctype>

namespace server::assets {

using platform::sdk::Sprite;

namespace {
// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char may hold for non-ASCII bytes.
std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}
} // namespace

std::shared_ptr<void> FromResourcesFolderProvider::ProvideResource(std::type_index type, const std::string& name,
                                                                   bool closeBundle, CleanType cleanType)
{
    // An empty loader counts as a miss, so the request still moves on.
    if (auto found = _loader ? _loader(type, name) : nullptr) return found;
    return Next(type, name, closeBundle, cleanType);
}

std::shared_ptr<void> FromNewAtlasSystemProvider::ProvideResource(std::type_index type, const std::string& name,
                                                                  bool closeBundle, CleanType cleanType)
{
    for (const auto& atlas : atlases) {
        if (!atlas) continue;
        if (auto sprite = atlas->GetSprite(name)) return type == typeid(Sprite) ? sprite : nullptr;
    }
    return Next(type, name, closeBundle, cleanType);
}

std::shared_ptr<void> FromAtlasProvider::ProvideResource(std::type_index type, const std::string& name,
                                                         bool closeBundle, CleanType cleanType)
{
    // As with the newer atlases, a name hit is final: a sprite requested under another type gives
    // null instead of trying the next source.
    if (atlas)
        if (auto sprite = atlas->GetSprite(name)) return type == typeid(Sprite) ? sprite : nullptr;
    return Next(type, name, closeBundle, cleanType);
}

FromBundleProvider::FromBundleProvider(platform::engine::Preferences* prefs, BundleLookup lookup,
                                       std::shared_ptr<platform::sdk::AssetBundleCache> cache)
    : _prefs(prefs), _lookup(std::move(lookup)), _cache(std::move(cache))
{
}

std::string FromBundleProvider::BundleIdOf(const std::string& lowerName) const
{
    return _prefs ? _prefs->GetString(lowerName) : std::string();
}

// Gives back a bundle without recording it. The count of 0 is a start value that
// TryResolveResource sets to 1 once an asset has loaded and the bundle is to stay open.
std::optional<FromBundleProvider::BundleData> FromBundleProvider::OpenBundle(const std::string& lowerName)
{
    const std::string id = BundleIdOf(lowerName);
    if (auto it = openedBundles.find(id); it != openedBundles.end()) return it->second;
    // Each missing piece means this source has no answer, not an error, so the chain can go on.
    if (id.empty() || !_lookup || !_cache) return std::nullopt;
    const auto record = _lookup(id);
    if (!record) return std::nullopt;
    auto bundle = _cache->LoadFromCacheOrDownload(record->url, record->hash, record->crc);
    if (!bundle) return std::nullopt;
    return BundleData{bundle, 0};
}

std::shared_ptr<void> FromBundleProvider::TryResolveResource(const std::string& lowerName, bool closeBundle)
{
    const std::string id = BundleIdOf(lowerName);
    if (auto it = openedBundles.find(id); !id.empty() && it != openedBundles.end()) {
        // closeBundle is not looked at here, so a bundle that is already open stays open. After a
        // first kept asset the count is 1, and a second request to the same bundle makes it 2.
        ++it->second.assetsCount;
        return it->second.bundle->LoadAsset(lowerName);
    }
    auto opened = OpenBundle(lowerName);
    if (!opened) return nullptr;
    auto asset = opened->bundle->LoadAsset(lowerName);
    // Returning before the bundle is recorded means a bundle that lacks the asset leaves no entry
    // behind.
    if (!asset) return nullptr;
    if (closeBundle) {
        // The argument false keeps the asset just loaded usable by the caller; the bundle is not
        // recorded, so a later request opens it again.
        opened->bundle->Unload(false);
    } else {
        opened->assetsCount = 1;
        openedBundles[id] = *opened;
    }
    return asset;
}

std::shared_ptr<void> FromBundleProvider::ProvideResource(std::type_index type, const std::string& name,
                                                          bool closeBundle, CleanType cleanType)
{
    // Bundle lookups use the lower-cased name, while the next source receives the name exactly as
    // the caller wrote it.
    const std::string lower = Lower(name);
    auto found = TryResolveResource(lower, closeBundle);
    if (!found && nextProvider) return nextProvider->ProvideResource(type, name, closeBundle, cleanType);
    if (cleanType == CleanType::ON_EXIT_SCENE) toCleanOnExitSceneBundles.push_back(lower);
    return found;
}

bool FromBundleProvider::UnloadResource(const std::string& name)
{
    std::string key = Lower(name);
    // Cuts an instance suffix; the search works for any case because the key is lower-cased first.
    // "Coin(Clone)" becomes "coin(clone)" and then "coin".
    if (auto cut = key.find("(clone)"); cut != std::string::npos) key.resize(cut);
    if (auto it = openedBundles.find(key); it != openedBundles.end()) {
        if (--it->second.assetsCount <= 0) {
            it->second.bundle->Unload(true);
            openedBundles.erase(it);
        }
        return true;
    }
    return AssetProvider::UnloadResource(name);
}

void FromBundleProvider::OnExitScene()
{
    const auto names = toCleanOnExitSceneBundles;
    for (const auto& name : names) UnloadResource(name);
}

void FromBundleProvider::Dispose()
{
    // The asset counts are ignored here: each open bundle is unloaded with true, however many
    // requests it served.
    for (auto& [id, data] : openedBundles)
        if (data.bundle) data.bundle->Unload(true);
    openedBundles.clear();
}

} // namespace server::assets

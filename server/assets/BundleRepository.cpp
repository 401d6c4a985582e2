/*
 * Fetches one bundle through a cache and serves assets from it. DownloadBundle has to succeed
 * before names or assets can be read; until then the getters return an empty list or null.
 */
#include "server/assets/BundleRepository.h"

#include "platform/sdk/SpriteAssets.h"

namespace server::assets {

BundleRepository::BundleRepository(RepositoryConfig config_, std::shared_ptr<platform::sdk::AssetBundleCache> cache)
    : config(std::move(config_)), _cache(std::move(cache))
{
}

void BundleRepository::DownloadBundle(std::function<void(const std::string&)> taskOnError)
{
    // The shared cache is chosen at the first download, not at construction, and is then kept.
    if (!_cache) _cache = platform::sdk::AssetBundleCache::Shared();
    if (!taskOnError) taskOnError = config.taskOnError;
    assetBundle = _cache->LoadFromCacheOrDownload(config.url, config.hash, config.crc);
    if (!assetBundle) {
        // A failed repeat download also clears assetBundle, so the repository returns to its
        // uninitialised state.
        error = true;
        if (taskOnError) taskOnError("WWW download had an error:no bundle at the address (url:" + config.url + ")");
        return;
    }
    error = false;
}

std::vector<std::string> BundleRepository::GetAssetNames() const
{
    return assetBundle ? assetBundle->GetAllAssetNames() : std::vector<std::string>{};
}

std::shared_ptr<void> BundleRepository::GetResourceByName(const std::string& name) const
{
    // After FreeResources the pointer remains but the bundle is unloaded, so new requests get null
    // even though Initialized still returns true.
    return assetBundle && !assetBundle->IsUnloaded() ? assetBundle->LoadAsset(name) : nullptr;
}

void BundleRepository::FreeResources()
{
    if (assetBundle) assetBundle->Unload(false);
}

} // namespace server::assets

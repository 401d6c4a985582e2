#pragma once

#include "server/assets/RepositoryConfig.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::sdk {
class AssetBundle;
class AssetBundleCache;
} // namespace platform::sdk

namespace server::assets {

// One named bundle of the registry: not initialised until its download succeeds.
class BundleRepository {
public:
    explicit BundleRepository(RepositoryConfig config, std::shared_ptr<platform::sdk::AssetBundleCache> cache = nullptr);

    const std::string& Name() const { return config.bundleName; }
    std::uint32_t Version() const { return config.version; }
    bool Initialized() const { return !error; }
    // The running request's progress; the cache answers at once, so there is never one running.
    float Progress() const { return 0.0f; }

    // Fetches the bundle at config.url; a failure is reported to `taskOnError` (the config's when none is given).
    void DownloadBundle(std::function<void(const std::string&)> taskOnError = {});

    std::vector<std::string> GetAssetNames() const;
    std::shared_ptr<void> GetResourceByName(const std::string& name) const;
    // Unloads the bundle, keeping what was already loaded from it.
    void FreeResources();

    RepositoryConfig config;
    std::shared_ptr<platform::sdk::AssetBundle> assetBundle;
    bool error = true;

private:
    std::shared_ptr<platform::sdk::AssetBundleCache> _cache;
};

} // namespace server::assets

#pragma once

#include "server/assets/BundleRepository.h"

#include <map>
#include <memory>
#include <string>

namespace server::assets {

// A registry of named bundles, one repository per bundle. Nothing in this game places bundles in it.
class BundleRepositories {
public:
    // None when a repository of that name exists (the first one stays); else a new, not yet
    // initialised repository under the name.
    std::shared_ptr<BundleRepository> CreateNewBundleRepositoryWithConfig(RepositoryConfig config);
    bool IsRepositoryInitializated(const std::string& name) const;
    bool UnloadRepository(const std::string& name);
    // The named asset of that repository's bundle, or none.
    std::shared_ptr<void> GetResourceFromBundle(const std::string& bundleName, const std::string& resourceName) const;
    void FreeBundleResourcesByName(const std::string& bundleName);
    void FreeBundlesResources();
    float GetBundleProgress(const std::string& bundleName) const;

    std::map<std::string, std::shared_ptr<BundleRepository>> bundles;

    // Where new repositories fetch from (default: the engine's shared cache).
    std::shared_ptr<platform::sdk::AssetBundleCache> cache;
};

} // namespace server::assets

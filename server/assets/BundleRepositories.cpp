/*
 * Keeps repositories by bundle name and forwards requests to the one named. An unknown name gives
 * a neutral answer such as null, false or 0. Creating a repository only registers it; its bundle
 * is fetched by a separate DownloadBundle call on the repository.
 */
#include "server/assets/BundleRepositories.h"

namespace server::assets {

std::shared_ptr<BundleRepository> BundleRepositories::CreateNewBundleRepositoryWithConfig(RepositoryConfig config)
{
    if (bundles.count(config.bundleName)) return nullptr;
    // Copied first because the config is moved into the repository before the name serves as the
    // map key.
    const std::string name = config.bundleName;
    auto repository = std::make_shared<BundleRepository>(std::move(config), cache);
    bundles.emplace(name, repository);
    return repository;
}

bool BundleRepositories::IsRepositoryInitializated(const std::string& name) const
{
    if (name.empty()) return false;
    auto it = bundles.find(name);
    return it != bundles.end() && it->second->Initialized();
}

// Drops only the registry's reference: a caller that still holds the repository keeps it alive,
// and FreeResources is not called.
bool BundleRepositories::UnloadRepository(const std::string& name) { return bundles.erase(name) != 0; }

std::shared_ptr<void> BundleRepositories::GetResourceFromBundle(const std::string& bundleName,
                                                                const std::string& resourceName) const
{
    auto it = bundles.find(bundleName);
    return it == bundles.end() ? nullptr : it->second->GetResourceByName(resourceName);
}

void BundleRepositories::FreeBundleResourcesByName(const std::string& bundleName)
{
    if (auto it = bundles.find(bundleName); it != bundles.end()) it->second->FreeResources();
}

// The repositories stay registered; just their bundles are unloaded.
void BundleRepositories::FreeBundlesResources()
{
    for (auto& [name, repository] : bundles) repository->FreeResources();
}

float BundleRepositories::GetBundleProgress(const std::string& bundleName) const
{
    auto it = bundles.find(bundleName);
    return it == bundles.end() ? 0.0f : it->second->Progress();
}

} // namespace server::assets

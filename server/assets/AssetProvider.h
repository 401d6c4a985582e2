#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

namespace server::assets {

// When an asset taken from a bundle may be unloaded.
enum class CleanType { ON_EXIT_SCENE = 0, MANUAL = 1 };

// Finds assets by type and name.
class IAssetProvider {
public:
    virtual ~IAssetProvider() = default;
    virtual std::shared_ptr<void> ProvideResource(std::type_index type, const std::string& name, bool closeBundle,
                                                  CleanType cleanType) = 0;
    // Whether some source owned the name.
    virtual bool UnloadResource(const std::string& name) = 0;

    template <class T>
    std::shared_ptr<T> ProvideResourceByName(const std::string& name, bool closeBundle = false,
                                             CleanType cleanType = CleanType::ON_EXIT_SCENE)
    {
        return std::static_pointer_cast<T>(ProvideResource(typeid(T), name, closeBundle, cleanType));
    }
};

// One source of the chain: it has the asset or hands the request to the next source.
class AssetProvider : public IAssetProvider {
public:
    virtual void Dispose() {}
    bool UnloadResource(const std::string& name) override
    {
        return nextProvider ? nextProvider->UnloadResource(name) : false;
    }
    void NextProvider(std::shared_ptr<AssetProvider> next) { nextProvider = std::move(next); }

    std::shared_ptr<AssetProvider> nextProvider;

protected:
    std::shared_ptr<void> Next(std::type_index type, const std::string& name, bool closeBundle, CleanType cleanType)
    {
        return nextProvider ? nextProvider->ProvideResource(type, name, closeBundle, cleanType) : nullptr;
    }
};

} // namespace server::assets

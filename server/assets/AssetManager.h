#pragma once

#include "kernel/messaging/MessageHandler.h"
#include "platform/di/TypeInfo.h"
#include "server/assets/AssetSources.h"

#include <memory>
#include <string>
#include <vector>

namespace kernel {
class IMessageBus;
}

namespace server::assets {

// The sprite atlases shipped with the build, and the names of those that come in bundles.
struct CustomAtlasSettings {
    std::vector<std::shared_ptr<platform::sdk::SpriteAtlas>> BuildAtlases;
    std::vector<std::string> BundleAtlasesNames;
    // From <content>/resources/settings/CustomAtlasSettings.json ({"BuildAtlases": [names], "BundleAtlasesNames": [...]});
    // each build atlas is read from the atlas folder. Missing or malformed: logged, empty.
    static std::shared_ptr<CustomAtlasSettings> Load(const std::string& contentRoot);
};

// Answers every sprite and template request through the chain bundles -> build sprite atlases ->
// the legacy "SpriteAtlas" -> the resources folder (the legacy atlas only when it exists).
class AssetManager final : public IAssetProvider {
public:
    using Interfaces = platform::di::TypeList<IAssetProvider>;

    AssetManager(std::shared_ptr<CustomAtlasSettings> settings, FromResourcesFolderProvider::Loader resourcesLoader,
                 platform::engine::Preferences* prefs = nullptr, FromBundleProvider::BundleLookup bundles = nullptr,
                 std::shared_ptr<platform::sdk::AssetBundleCache> cache = nullptr);
    ~AssetManager() override;

    std::shared_ptr<void> ProvideResource(std::type_index type, const std::string& name, bool closeBundle,
                                          CleanType cleanType) override;
    bool UnloadResource(const std::string& name) override;
    void Dispose();
    std::shared_ptr<platform::sdk::Sprite> ProvideSpriteFromAtlasByName(const std::string& name);

    // The resources loader of the running content: the "SpriteAtlas" atlas by name, and, for scene-object
    // templates, the template `<templatesFolder>/<name>` of the application's resources (a name alone when
    // the folder is empty). The template itself is handed out, never a copy; the resources own it.
    static FromResourcesFolderProvider::Loader ContentLoader(const std::string& contentRoot,
                                                             std::string templatesFolder = {});

    // The bundle source releases what it handed out for the scene's exit on every `ExitSceneEvent` of
    // `bus`, until Dispose. A second call moves the subscription to the new bus.
    void AttachBus(std::shared_ptr<kernel::IMessageBus> bus);
    const std::shared_ptr<kernel::IMessageBus>& bus() const { return _bus; }

    std::shared_ptr<AssetProvider> nextProvider;
    std::shared_ptr<FromResourcesFolderProvider> resourcesProvider;
    std::shared_ptr<FromBundleProvider> bundleProvider;
    std::shared_ptr<FromAtlasProvider> atlasProvider;
    std::shared_ptr<FromNewAtlasSystemProvider> newSystemAtlasProvider;

private:
    void DetachBus();

    std::shared_ptr<kernel::IMessageBus> _bus;
    kernel::MessageHandler _exitSceneHandler;

    std::vector<std::shared_ptr<platform::sdk::SpriteAtlas>> CreateAtlases(const CustomAtlasSettings& settings);
};

} // namespace server::assets

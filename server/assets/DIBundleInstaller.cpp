/*
 * Binds the asset provider to a factory that builds one AssetManager from the application's
 * content root and preferences and the container's optional services. Bundle records come from the
 * static game model through a lookup function. Since the services are fetched with TryResolve, a
 * scene that lacks some of them still gets a manager.
 */
#include "server/assets/DIBundleInstaller.h"

#include "kernel/messaging/IMessageBus.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "server/assets/AssetManager.h"
#include "server/gamedata/BundleModel.h"
#include "server/gamedata/IGameStaticModel.h"

namespace server::assets {

namespace {

// Bundle ids are the static model's bundle records. The model is read at each open, so a model that is
// only filled after the scene's build still answers.
FromBundleProvider::BundleLookup LookupFrom(std::shared_ptr<gamedata::IGameStaticModel> model)
{
    // Gives an empty function, which FromBundleProvider tests for and treats as having no bundle.
    if (!model) return nullptr;
    // The captured shared pointer keeps the model alive for as long as the lookup exists.
    return [model](const std::string& id) -> std::optional<FromBundleProvider::BundleRecord> {
        auto bundle = model->GetBundleModel(id);
        if (!bundle) return std::nullopt;
        return FromBundleProvider::BundleRecord{bundle->URL(), bundle->hash, bundle->CRC()};
    };
}

} // namespace

void DIBundleInstaller::InstallBindings(platform::di::Container& container)
{
    // Copied into the lambda so that the factory does not depend on this installer still existing
    // when it runs.
    const std::string folder = templatesFolder;
    container.Bind<IAssetProvider>()
        .FromMethod([folder](platform::di::Container& c) -> std::shared_ptr<AssetManager> {
            auto* app = platform::engine::Application::TryCurrent();
            const std::string contentRoot = app ? app->Facts().contentRoot : std::string();
            auto settings = c.TryResolve<CustomAtlasSettings>();
            // Settings bound in the container take precedence over those loaded from the content
            // root.
            if (!settings) settings = CustomAtlasSettings::Load(contentRoot);
            auto manager = std::make_shared<AssetManager>(settings, AssetManager::ContentLoader(contentRoot, folder),
                                                          app ? &app->Prefs() : nullptr,
                                                          LookupFrom(c.TryResolve<gamedata::IGameStaticModel>()));
            manager->AttachBus(c.TryResolve<kernel::IMessageBus>());
            return manager;
        })
        .AsSingle()
        .NonLazy();
}

} // namespace server::assets

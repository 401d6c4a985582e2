/*
 * Builds a chain of asset sources and passes each general request to its head, the bundle source,
 * from where it can move on to the atlases and the resources folder. The settings loader and the
 * content loader supply what the constructor needs. A message bus may be attached afterwards to
 * tell the bundle source about scene exits. Dispose drops that subscription and the head of the
 * chain, after which requests find nothing.
 */
#include "server/assets/AssetManager.h"

#include "kernel/ExitSceneEvent.h"
#include "kernel/messaging/IMessageBus.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace server::assets {

using platform::engine::Log;
using platform::sdk::Sprite;
using platform::sdk::SpriteAtlas;

// The result is never null: a file that cannot be opened or parsed gives empty settings, so a
// caller need not tell failure from an empty file.
std::shared_ptr<CustomAtlasSettings> CustomAtlasSettings::Load(const std::string& contentRoot)
{
    auto settings = std::make_shared<CustomAtlasSettings>();
    const auto path = std::filesystem::path(contentRoot) / "resources" / "settings" / "CustomAtlasSettings.json";
    std::ifstream in(path);
    if (!in) {
        Log::Error("Atlas settings not found at " + path.string());
        return settings;
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions switched off, malformed text yields a discarded value, which is not an
    // object and so takes the same branch as a wrong top-level type.
    const auto parsed = nlohmann::json::parse(text.str(), nullptr, false);
    if (!parsed.is_object()) {
        Log::Error("Atlas settings " + path.string() + " are not a JSON object");
        return settings;
    }
    for (const auto& name : parsed.value("BuildAtlases", nlohmann::json::array())) {
        if (!name.is_string()) continue;
        // An atlas whose sprite list does not load is left out; the others are still added.
        if (auto list = platform::sdk::LoadSpriteList(contentRoot, name.get<std::string>()))
            settings->BuildAtlases.push_back(std::make_shared<SpriteAtlas>(name.get<std::string>(), *list));
    }
    for (const auto& name : parsed.value("BundleAtlasesNames", nlohmann::json::array()))
        if (name.is_string()) settings->BundleAtlasesNames.push_back(name.get<std::string>());
    return settings;
}

// Trailing slashes are stripped so that joining adds exactly one: "ui//" with "Shop" gives
// "ui/Shop". Types other than the two handled here get null.
FromResourcesFolderProvider::Loader AssetManager::ContentLoader(const std::string& contentRoot,
                                                                std::string templatesFolder)
{
    while (!templatesFolder.empty() && templatesFolder.back() == '/') templatesFolder.pop_back();
    // Both strings are captured by value because the loader outlives this call.
    return [contentRoot, templatesFolder](std::type_index type, const std::string& name) -> std::shared_ptr<void> {
        if (type == typeid(Atlas)) return Atlas::Load(contentRoot, name);
        if (type == typeid(platform::engine::GameObject)) {
            auto* app = platform::engine::Application::TryCurrent();
            if (!app || name.empty()) return nullptr;
            const std::string path = templatesFolder.empty() ? name : templatesFolder + "/" + name;
            auto& resources = app->GetResources();
            // Probed first: a name that is simply not here is the chain's "none", not a load error.
            if (!resources.Exists(path)) return nullptr;
            platform::engine::GameObject* root = resources.LoadTemplate(path);
            if (!root) return nullptr;
            // The empty deleter keeps the shared pointer from destroying a template that the
            // resources own.
            return std::shared_ptr<void>(root, [](void*) {});
        }
        return nullptr;
    };
}

// Order matters here. The resources source comes first because the legacy atlas is fetched through
// it, and the bundle source must exist before CreateAtlases, which calls it. The bundle source is
// linked to the rest last.
AssetManager::AssetManager(std::shared_ptr<CustomAtlasSettings> settings,
                           FromResourcesFolderProvider::Loader resourcesLoader, platform::engine::Preferences* prefs,
                           FromBundleProvider::BundleLookup bundles,
                           std::shared_ptr<platform::sdk::AssetBundleCache> cache)
{
    if (!settings) settings = std::make_shared<CustomAtlasSettings>();
    resourcesProvider = std::make_shared<FromResourcesFolderProvider>(std::move(resourcesLoader));
    auto atlas = std::static_pointer_cast<Atlas>(
        resourcesProvider->ProvideResource(typeid(Atlas), "SpriteAtlas", false, CleanType::MANUAL));
    bundleProvider = std::make_shared<FromBundleProvider>(prefs, std::move(bundles),
                                                          cache ? std::move(cache) : platform::sdk::AssetBundleCache::Shared());
    if (atlas) {
        atlas->Setup();
        atlasProvider = std::make_shared<FromAtlasProvider>(atlas);
        atlasProvider->NextProvider(resourcesProvider);
        newSystemAtlasProvider = std::make_shared<FromNewAtlasSystemProvider>(CreateAtlases(*settings));
        newSystemAtlasProvider->NextProvider(atlasProvider);
    } else {
        newSystemAtlasProvider = std::make_shared<FromNewAtlasSystemProvider>(CreateAtlases(*settings));
        newSystemAtlasProvider->NextProvider(resourcesProvider);
        Log::Error("#AssetManager# Atlas is not created!");
    }
    bundleProvider->NextProvider(newSystemAtlasProvider);
    nextProvider = bundleProvider;
}

AssetManager::~AssetManager() { Dispose(); }

// Detaching first means one handler at most is subscribed. A null bus just ends the current
// subscription.
void AssetManager::AttachBus(std::shared_ptr<kernel::IMessageBus> bus)
{
    DetachBus();
    _bus = std::move(bus);
    if (!_bus) return;
    // The handler reaches the bundle source through the manager, so an event after Dispose finds none.
    _exitSceneHandler = kernel::MessageHandler::Lambda<kernel::ExitSceneEvent>([this](kernel::ExitSceneEvent&) {
        if (bundleProvider) bundleProvider->OnExitScene();
    });
    _bus->Subscribe<kernel::ExitSceneEvent>(_exitSceneHandler);
}

void AssetManager::DetachBus()
{
    // The stored handler is the one that was subscribed, so it is cleared only after it has been
    // used to unsubscribe.
    if (_bus && _exitSceneHandler) _bus->UnSubscribe<kernel::ExitSceneEvent>(_exitSceneHandler);
    _bus.reset();
    _exitSceneHandler = kernel::MessageHandler();
}

// Returns just the build atlases; the bundled ones are requested for their effect and their
// results dropped.
std::vector<std::shared_ptr<SpriteAtlas>> AssetManager::CreateAtlases(const CustomAtlasSettings& settings)
{
    std::vector<std::shared_ptr<SpriteAtlas>> list = settings.BuildAtlases;
    // Only opens their bundles: the bundle source has no next source yet.
    for (const auto& name : settings.BundleAtlasesNames)
        bundleProvider->ProvideResource(typeid(SpriteAtlas), name, false, CleanType::ON_EXIT_SCENE);
    return list;
}

std::shared_ptr<void> AssetManager::ProvideResource(std::type_index type, const std::string& name, bool closeBundle,
                                                    CleanType cleanType)
{
    // The head is null once Dispose has run, so late requests get null without a warning.
    if (!nextProvider) return nullptr;
    auto found = nextProvider->ProvideResource(type, name, closeBundle, cleanType);
    if (!found) Log::Warning("#AssetManager# No asset named " + name);
    return found;
}

bool AssetManager::UnloadResource(const std::string& name) { return nextProvider ? nextProvider->UnloadResource(name) : false; }

// The bus goes first, so no scene exit arrives while the sources are being released. A repeated
// call, such as the destructor's, finds null pointers and skips them.
void AssetManager::Dispose()
{
    DetachBus();
    if (resourcesProvider) resourcesProvider->Dispose();
    if (bundleProvider) bundleProvider->Dispose();
    nextProvider.reset();
    resourcesProvider.reset();
    bundleProvider.reset();
}

// Starts at the legacy atlas, bypassing bundles and build atlases; a miss can still go on to the
// resources source. Without a legacy atlas it logs an error and returns null.
std::shared_ptr<Sprite> AssetManager::ProvideSpriteFromAtlasByName(const std::string& name)
{
    if (!atlasProvider) {
        Log::Error("#AssetManager# Atlas is not created!");
        return nullptr;
    }
    return std::static_pointer_cast<Sprite>(atlasProvider->ProvideResource(typeid(Sprite), name, false, CleanType::MANUAL));
}

} // namespace server::assets

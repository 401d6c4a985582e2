/*
 * Checks the order in which the asset manager asks its sources: bundles, build atlas, legacy
 * atlas, then resources. Test sprites carry the name of their source in the texture field, which
 * shows who answered when several sources know a name. The bundle tests map asset names to bundles
 * through preferences in a temporary folder and follow a bundle until an unload or a scene exit
 * releases it. The rest covers the legacy atlas, bundle names and addresses, and the installer,
 * which must create its manager while the container builds.
 */
#include "kernel/ExitSceneEvent.h"
#include "kernel/messaging/MessageBus.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Preferences.h"
#include "platform/sdk/SpriteAssets.h"
#include "server/assets/AssetManager.h"
#include "server/assets/DIBundleInstaller.h"
#include "server/assets/TaskLoadBundles.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

using namespace server::assets;
using platform::sdk::AssetBundle;
using platform::sdk::AssetBundleCache;
using platform::sdk::Sprite;
using platform::sdk::SpriteAtlas;

// A second asset type beside Sprite, so that one name can stand for different things depending on
// the type requested.
struct Template {
    std::string name;
};

// The texture holds a label for the source, not an image, and the tests compare that label.
std::shared_ptr<Sprite> MakeSprite(const std::string& name, const std::string& from)
{
    auto s = std::make_shared<Sprite>();
    s->name = name;
    s->texture = from;
    return s;
}

// Build atlas: "both" and "build_only"; legacy atlas: "both", "legacy_only", "dup" twice; resources:
// a sprite "res_only" and a template "tpl" and "build_only".
struct Chain {
    // Without preferences and a lookup no bundle can answer. A test that passes its own cache can
    // place bundles in it beforehand and keep watching them.
    explicit Chain(bool withLegacy = true, platform::engine::Preferences* prefs = nullptr,
                   FromBundleProvider::BundleLookup lookup = nullptr, std::shared_ptr<AssetBundleCache> cache = nullptr)
    {
        auto settings = std::make_shared<CustomAtlasSettings>();
        settings->BuildAtlases.push_back(std::make_shared<SpriteAtlas>(
            "Build", std::vector{MakeSprite("both", "build"), MakeSprite("build_only", "build")}));
        // Matches on type as well as name: "build_only" is a Template here but a Sprite in the
        // build atlas. The result is an untyped pointer, so answering for the wrong type would
        // hand out an object that can't be cast back correctly. Null means not found.
        auto loader = [withLegacy](std::type_index type, const std::string& name) -> std::shared_ptr<void> {
            if (type == typeid(Atlas) && name == "SpriteAtlas" && withLegacy) {
                auto atlas = std::make_shared<Atlas>();
                atlas->spritesData = std::vector<SpriteData>{{MakeSprite("both", "legacy"), "both"},
                                                             {MakeSprite("legacy_only", "legacy"), "legacy_only"},
                                                             {MakeSprite("dup", "first"), "dup"},
                                                             {MakeSprite("dup", "second"), "dup"}};
                return atlas;
            }
            if (type == typeid(Sprite) && name == "res_only") return MakeSprite("res_only", "resources");
            if (type == typeid(Template) && (name == "tpl" || name == "build_only"))
                return std::make_shared<Template>(Template{name});
            return nullptr;
        };
        manager = std::make_unique<AssetManager>(settings, loader, prefs, std::move(lookup),
                                                 cache ? cache : std::make_shared<AssetBundleCache>());
    }
    // Makes a real request and turns the answer into a label, with "none" for null, so misses and
    // hits can be compared alike. When a bundle answers, the call also raises that bundle's asset
    // count.
    std::string SpriteFrom(const std::string& name)
    {
        auto s = manager->ProvideResourceByName<Sprite>(name);
        return s ? s->texture : "none";
    }
    std::unique_ptr<AssetManager> manager;
};

TEST(AssetChain, SourcesAnswerInOrder)
{
    platform::engine::LogCapture capture;
    Chain chain;
    // "both" is in two atlases and must come from the build atlas, which is asked earlier. "dup"
    // is twice in the legacy atlas, and its first entry wins.
    const std::pair<const char*, const char*> cases[] = {
        {"both", "build"}, {"build_only", "build"}, {"legacy_only", "legacy"},
        {"res_only", "resources"}, {"dup", "first"}, {"missing", "none"},
    };
    for (const auto& [name, from] : cases) EXPECT_EQ(chain.SpriteFrom(name), from) << name;
    EXPECT_TRUE(chain.manager->ProvideResourceByName<Template>("tpl"));
    // A template whose name is a sprite of an atlas: the atlas answers first, with none.
    EXPECT_FALSE(chain.manager->ProvideResourceByName<Template>("build_only"));
    EXPECT_EQ(chain.manager->ProvideSpriteFromAtlasByName("legacy_only")->texture, "legacy");
    // The sprite came from an atlas and no bundle is open, so there is nothing to unload.
    EXPECT_FALSE(chain.manager->UnloadResource("both"));
}

TEST(AssetChain, WithoutTheLegacyAtlasTheRestStillAnswers)
{
    platform::engine::LogCapture capture;
    Chain chain(false);
    EXPECT_TRUE(capture.Contains(platform::engine::LogLevel::Error, "#AssetManager# Atlas is not created!"));
    EXPECT_EQ(chain.SpriteFrom("legacy_only"), "none");
    EXPECT_EQ(chain.SpriteFrom("build_only"), "build");
    EXPECT_EQ(chain.SpriteFrom("res_only"), "resources");
    // Drops the message logged while the manager was constructed, so the last check can be met
    // only by the direct atlas request.
    capture.Clear();
    EXPECT_FALSE(chain.manager->ProvideSpriteFromAtlasByName("both"));
    EXPECT_TRUE(capture.Contains(platform::engine::LogLevel::Error, "#AssetManager# Atlas is not created!"));
}

TEST(AssetChain, BundlesComeFirstAndAreCountedAndUnloadedByTheirOwnName)
{
    platform::engine::Log::SetConsoleEnabled(false);
    const auto folder = std::filesystem::temp_directory_path() /
                        ("services_assets_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed() + 7));
    {
        // The inner block destroys the preferences and the chain before their folder is deleted.
        platform::engine::Preferences prefs(folder.string());
        auto cache = std::make_shared<AssetBundleCache>();
        auto bundle = std::make_shared<AssetBundle>("pack");
        bundle->AddAsset("pack", MakeSprite("pack", "bundle"));
        bundle->AddAsset("both", MakeSprite("both", "bundle"));
        // The address must equal the one the lookup returns below, since that is how the bundle is
        // found in the cache.
        cache->Place("http://cdn/pack", bundle);
        // Each preference maps a lower-case asset name to the id of the bundle that holds it.
        // "both" therefore leads to "pack", and the request for "Both" finds it because case is
        // ignored.
        prefs.SetString("pack", "pack");
        prefs.SetString("both", "pack");
        Chain chain(true, &prefs, [](const std::string& id) -> std::optional<FromBundleProvider::BundleRecord> {
            if (id == "pack") return FromBundleProvider::BundleRecord{"http://cdn/pack", "h", 1};
            return std::nullopt;
        }, cache);
        EXPECT_EQ(chain.SpriteFrom("Both"), "bundle");
        EXPECT_EQ(chain.SpriteFrom("pack"), "bundle");
        // The requests for "Both" and "pack" each took one asset from the same bundle, hence 2.
        EXPECT_EQ(chain.manager->bundleProvider->openedBundles.at("pack").assetsCount, 2);
        // Case and the "(Clone)" suffix don't matter, so this releases one asset of "pack". The
        // count goes from 2 to 1 and the bundle stays loaded; the next call brings it to 0 and
        // unloads it, and a third finds nothing open and returns false.
        EXPECT_TRUE(chain.manager->UnloadResource("PACK(Clone)"));
        EXPECT_FALSE(bundle->IsUnloaded());
        EXPECT_TRUE(chain.manager->UnloadResource("pack"));
        EXPECT_TRUE(bundle->IsUnloaded());
        EXPECT_FALSE(chain.manager->UnloadResource("pack"));
        // The list holds the requested names in lower case and in order of request. Unloading by
        // hand doesn't shorten it.
        EXPECT_EQ(chain.manager->bundleProvider->toCleanOnExitSceneBundles, (std::vector<std::string>{"both", "pack"}));
    }
    std::filesystem::remove_all(folder);
}

TEST(AssetChain, WithoutBundlePreferencesEveryRequestPassesOn)
{
    // Bundles are first in the chain, so without preferences they must let the request through and
    // leave no entry behind.
    Chain chain;
    EXPECT_EQ(chain.SpriteFrom("both"), "build");
    EXPECT_TRUE(chain.manager->bundleProvider->openedBundles.empty());
    EXPECT_TRUE(chain.manager->bundleProvider->toCleanOnExitSceneBundles.empty());
}

TEST(LegacyAtlas, AddSpriteNeedsASetupAndKeepsTheFirstOfAName)
{
    Atlas atlas;
    atlas.AddSprite("x", MakeSprite("x", "a"));  // no list: nothing
    EXPECT_FALSE(atlas.spritesData);
    atlas.spritesData.emplace();
    atlas.AddSprite("x", MakeSprite("x", "a"));
    atlas.AddSprite("x", MakeSprite("x", "b"));
    // GetSprite finds nothing until Setup has run, even though the sprite is already in the list.
    // Of the two sprites named "x", from "a" and "b", the first is kept.
    EXPECT_FALSE(atlas.GetSprite("x"));
    atlas.Setup();
    EXPECT_EQ(atlas.GetSprite("x")->texture, "a");
}

TEST(LegacyAtlas, TheShippedSpriteAtlasLoads)
{
    // Reads real content from the folder named by the build macro, so the test depends on that
    // folder being present.
    auto atlas = Atlas::Load(FIRE_CONTENT_DIR);
    ASSERT_TRUE(atlas);
    atlas->Setup();
    EXPECT_FALSE(atlas->atlasDict.empty());
}

TEST(BundleDownload, AddressesNamesAndPlatform)
{
    platform::engine::LogCapture capture;
    // The platform is taken from the end of the bundle name, without regard to case.
    EXPECT_TRUE(TaskLoadBundles::IsForPlatform("icons_ANDROID", "android"));
    EXPECT_FALSE(TaskLoadBundles::IsForPlatform("icons_ios", "android"));
    EXPECT_EQ(TaskLoadBundles::BundleAddress("https://cdn/x", "pack", "/data"), "https://cdn/x");
    EXPECT_EQ(TaskLoadBundles::BundleAddress("LOCAL", "pack", "/data"), "file:////data/Bundles/Build/Android/pack");
    // The name becomes part of a path, so separators of both kinds and ".." give no address at
    // all. Otherwise a name could lead out of the bundle folder.
    for (const char* bad : {"../pack", "a/b", "a\\b", ".."})
        EXPECT_FALSE(TaskLoadBundles::BundleAddress("local", bad, "/data")) << bad;
    EXPECT_TRUE(capture.Contains(platform::engine::LogLevel::Error, "Refused bundle name"));
    // Cuts everything up to the last slash and from the last dot on, so the inner dot of
    // "icon.gem.png" survives.
    EXPECT_EQ(TaskLoadBundles::ShortAssetName("Assets/Art/icon.gem.png"), "icon.gem");
    EXPECT_EQ(TaskLoadBundles::ShortAssetName("plain"), "plain");
    TaskLoadBundles task;
    // With nothing assigned to it, the task must finish inside DoStart instead of waiting, or
    // whatever follows it would never start.
    task.DoStart();
    EXPECT_TRUE(task.IsCompleted());
}

} // namespace

namespace {

TEST(AssetChain, ASceneExitOnTheAttachedBusReleasesWhatWasTakenForItUntilDispose)
{
    // The process id keeps simultaneous runs apart, and the removal clears what an earlier run
    // with the same id may have left.
    const auto folder = std::filesystem::temp_directory_path() / ("assets_exit_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    {
        platform::engine::Preferences prefs(folder.string());
        auto cache = std::make_shared<AssetBundleCache>();
        auto bundle = std::make_shared<AssetBundle>("pack");
        bundle->AddAsset("pack", MakeSprite("pack", "bundle"));
        cache->Place("http://cdn/pack", bundle);
        prefs.SetString("pack", "pack");
        Chain chain(true, &prefs, [](const std::string& id) -> std::optional<FromBundleProvider::BundleRecord> {
            if (id == "pack") return FromBundleProvider::BundleRecord{"http://cdn/pack", "h", 1};
            return std::nullopt;
        }, cache);
        auto bus = std::make_shared<kernel::MessageBus>();
        // From here on a scene exit on this bus releases the bundles taken, with no call to
        // UnloadResource.
        chain.manager->AttachBus(bus);
        EXPECT_EQ(chain.SpriteFrom("pack"), "bundle");
        EXPECT_FALSE(bundle->IsUnloaded());
        bus->Notify(kernel::ExitSceneEvent{});
        EXPECT_TRUE(bundle->IsUnloaded());
        // The list is kept; a second exit finds nothing open.
        bus->Notify(kernel::ExitSceneEvent{});
        EXPECT_EQ(chain.manager->bundleProvider->toCleanOnExitSceneBundles, (std::vector<std::string>{"pack"}));
        // Dispose lets go of the bus, so bus() is null and the last event must pass without
        // involving the manager.
        chain.manager->Dispose();
        EXPECT_EQ(chain.manager->bus(), nullptr);
        bus->Notify(kernel::ExitSceneEvent{});
    }
    std::filesystem::remove_all(folder);
}

// A content folder of its own: a template under "tools", and no legacy atlas.
class BundleInstallerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = std::filesystem::temp_directory_path() / ("bundle_installer_" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "resources" / "tools");
        std::ofstream(root / "resources" / "tools" / "Icon.json")
            << R"({"type": "template", "root": {"name": "Icon", "components": []}})";
        platform::engine::ApplicationOptions o;
        o.contentRoot = root.string();
        o.dataFolder = (root / "data").string();
        o.consoleLog = false;
        app = std::make_unique<platform::engine::Application>(o);
        container = platform::di::Container::Create(nullptr, "bundles");
        // Bound under the interface type, which is what the cast selects. The test later checks
        // that the manager holds this same bus.
        container->Bind<kernel::IMessageBus>().FromInstance(std::static_pointer_cast<kernel::IMessageBus>(bus));
    }
    void TearDown() override
    {
        // The container goes first, while the application its objects may rely on still exists.
        // The folder goes last, when nothing uses it.
        container->Dispose();
        app.reset();
        std::filesystem::remove_all(root);
    }
    std::filesystem::path root;
    // Created with the fixture, before SetUp runs, so it also catches messages logged during
    // set-up and the container build.
    platform::engine::LogCapture log;
    std::unique_ptr<platform::engine::Application> app;
    std::shared_ptr<kernel::MessageBus> bus = std::make_shared<kernel::MessageBus>();
    std::shared_ptr<platform::di::Container> container;
};

TEST_F(BundleInstallerTest, OneManagerIsMadeWhileTheContainerBuildsAndFindsTemplatesInItsFolder)
{
    DIBundleInstaller installer;
    installer.templatesFolder = "tools/";
    installer.InstallBindings(*container);
    ASSERT_TRUE(container->Build());
    // Made at the build, not at the first request: the missing legacy atlas is reported already.
    EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Error, "#AssetManager# Atlas is not created!"));

    auto provider = container->Resolve<IAssetProvider>();
    EXPECT_EQ(container->Resolve<IAssetProvider>(), provider);
    auto manager = std::dynamic_pointer_cast<AssetManager>(provider);
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->bus(), bus);

    // The name is looked up below the templates folder, so "Icon" leads to
    // resources/tools/Icon.json.
    auto icon = provider->ProvideResourceByName<platform::engine::GameObject>("Icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->name(), "Icon");
    log.Clear();
    EXPECT_EQ(provider->ProvideResourceByName<platform::engine::GameObject>("Missing"), nullptr);
    // From the templates folder this path would lead back to the existing Icon, yet it must be
    // refused. Each of the two failed requests logs one warning, and the Clear above keeps earlier
    // ones out of the count.
    EXPECT_EQ(provider->ProvideResourceByName<platform::engine::GameObject>("../tools/Icon"), nullptr);
    EXPECT_EQ(log.Count(platform::engine::LogLevel::Warning), 2u);
}

} // namespace

// The registry of named bundles.
#include "platform/engine/Log.h"
#include "platform/sdk/SpriteAssets.h"
#include "server/assets/BundleRepositories.h"

#include <gtest/gtest.h>

namespace {

using server::assets::BundleRepositories;
using server::assets::RepositoryConfig;

RepositoryConfig Config(std::string name, std::string url)
{
    RepositoryConfig c;
    c.bundleName = std::move(name);
    c.url = std::move(url);
    return c;
}

} // namespace

TEST(InstBundleRepositories, ASecondRepositoryOfTheSameNameIsRefusedAndTheFirstStays)
{
    BundleRepositories registry;
    registry.cache = std::make_shared<platform::sdk::AssetBundleCache>();
    auto first = registry.CreateNewBundleRepositoryWithConfig(Config("ui", "http://a/ui"));
    ASSERT_NE(first, nullptr);
    // The name alone is the key: a different address does not make a second "ui" acceptable, and
    // the refusal is a null result.
    EXPECT_EQ(registry.CreateNewBundleRepositoryWithConfig(Config("ui", "http://b/ui")), nullptr);
    EXPECT_EQ(registry.bundles.at("ui"), first);
    // Being registered is not enough; without a download the repository stays uninitialised, and
    // an unknown name gives false as well.
    EXPECT_FALSE(registry.IsRepositoryInitializated("ui"));
    EXPECT_FALSE(registry.IsRepositoryInitializated(""));
}

TEST(InstBundleRepositories, AFailedDownloadReportsAndStaysUninitialisedAndAGoodOneServesItsAssets)
{
    platform::engine::Log::SetConsoleEnabled(false);
    BundleRepositories registry;
    registry.cache = std::make_shared<platform::sdk::AssetBundleCache>();
    auto bundle = std::make_shared<platform::sdk::AssetBundle>("ui");
    bundle->AddAsset("Assets/UI/Button.prefab", std::make_shared<int>(7));
    // Only the "ui" address is placed in the cache, so the download of "fx" below has to fail.
    registry.cache->Place("http://a/ui", bundle);

    std::string reported;
    auto missing = registry.CreateNewBundleRepositoryWithConfig(Config("fx", "http://a/fx"));
    missing->DownloadBundle([&](const std::string& e) { reported = e; });
    // Finding the text at position 0 makes this a prefix check; the address is checked separately.
    EXPECT_EQ(reported.rfind("WWW download had an error:", 0), 0u) << reported;
    EXPECT_NE(reported.find("(url:http://a/fx)"), std::string::npos) << reported;
    EXPECT_FALSE(registry.IsRepositoryInitializated("fx"));
    EXPECT_EQ(registry.GetResourceFromBundle("fx", "Assets/UI/Button.prefab"), nullptr);

    auto ui = registry.CreateNewBundleRepositoryWithConfig(Config("ui", "http://a/ui"));
    // No frame is stepped here: with the bundle in the cache, the repository is ready when the
    // call returns.
    ui->DownloadBundle();
    EXPECT_TRUE(registry.IsRepositoryInitializated("ui"));
    auto asset = registry.GetResourceFromBundle("ui", "Assets/UI/Button.prefab");
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(*std::static_pointer_cast<int>(asset), 7);
    EXPECT_FLOAT_EQ(registry.GetBundleProgress("ui"), 0.0f);

    // Unloads the bundle, while the asset handed out earlier lives on through its shared pointer.
    registry.FreeBundlesResources();
    EXPECT_TRUE(bundle->IsUnloaded());
    EXPECT_EQ(*std::static_pointer_cast<int>(asset), 7);
    // The first call removes the entry, so the second finds nothing and returns false.
    EXPECT_TRUE(registry.UnloadRepository("ui"));
    EXPECT_FALSE(registry.UnloadRepository("ui"));
}

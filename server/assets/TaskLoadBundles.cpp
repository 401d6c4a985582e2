/*
 * Provides the name and address rules for asset bundles: matching a bundle id to a platform,
 * choosing where a bundle is fetched from, and shortening asset paths. They are static and use no
 * task state.
 */
#include "server/assets/TaskLoadBundles.h"

#include "platform/engine/Log.h"

#include <algorithm>
#include <cctype>

namespace server::assets {

namespace {
std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}
} // namespace

bool TaskLoadBundles::IsForPlatform(const std::string& bundleId, const std::string& platformWord)
{
    const std::string id = Lower(bundleId);
    const std::string word = Lower(platformWord);
    // The size test comes first because the unsigned subtraction would wrap for a short id.
    // "Shop_Android" with "android" compares from 12 - 7 = 5 and matches; an empty word matches
    // every id.
    return id.size() >= word.size() && id.compare(id.size() - word.size(), word.size(), word) == 0;
}

std::optional<std::string> TaskLoadBundles::BundleAddress(const std::string& url, const std::string& bundleName,
                                                          const std::string& dataFolder)
{
    // Any other address is returned unchanged, and the bundle name is then not examined, as it
    // takes no part in the result.
    if (Lower(url).find("local") == std::string::npos) return url;
    if (bundleName.empty() || bundleName.find('/') != std::string::npos || bundleName.find('\\') != std::string::npos ||
        bundleName.find("..") != std::string::npos) {
        platform::engine::Log::Error("#Bundles# Refused bundle name \"" + bundleName + "\": it could leave the bundle folder");
        return std::nullopt;
    }
    return "file:///" + dataFolder + "/Bundles/Build/Android/" + bundleName;
}

std::string TaskLoadBundles::ShortAssetName(const std::string& assetPath)
{
    std::string name = assetPath;
    // The folder part goes first, so a dot in a folder name is not taken for the extension:
    // "v1.2/coin" gives "coin", and "ui/shop.icon.png" gives "shop.icon".
    if (auto slash = name.rfind('/'); slash != std::string::npos) name = name.substr(slash + 1);
    if (auto dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);
    return name;
}

} // namespace server::assets

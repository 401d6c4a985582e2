#pragma once

#include "kernel/tasks/Task.h"

#include <optional>
#include <string>

namespace server::assets {

// Carries the download of this platform's asset bundles. This game ships none: the task completes as
// soon as it starts and nothing downloads.
class TaskLoadBundles : public kernel::Task {
public:
    void DoStart() override { Complete(); }

    std::string platform = "android";

    // Whether a bundle id of the game data is meant for `platformWord` (its lower-cased id ends with it).
    static bool IsForPlatform(const std::string& bundleId, const std::string& platformWord);
    // The address to fetch a bundle from: the app's own file when the address mentions "local" (any case).
    // A name that could leave the bundle folder ("/", "\\" or "..") is refused with a logged error.
    static std::optional<std::string> BundleAddress(const std::string& url, const std::string& bundleName,
                                                    const std::string& dataFolder);
    // An asset's short name: after its last "/" and before its last ".".
    static std::string ShortAssetName(const std::string& assetPath);

    static void JsonFields(platform::json::FieldList<TaskLoadBundles>& f)
    {
        f.Base<kernel::Task>();
        f.Field("platform", &TaskLoadBundles::platform);
    }
};

} // namespace server::assets

#pragma once

#include "platform/engine/Asset.h"
#include "platform/json/FieldList.h"

#include <string>

namespace meta::video {

// The ad network's app key for each platform. Configuration, not a secret.
class AdNetworkSettings : public platform::engine::Asset {
public:
    std::string androidGameId;
    std::string iosGameId;

    // The key of the platform this build runs as: Android's, as the game's bundles are.
    const std::string& gameId() const { return androidGameId; }

    static void JsonFields(platform::json::FieldList<AdNetworkSettings>& f)
    {
        f.Field("androidGameId", &AdNetworkSettings::androidGameId);
        f.Field("iosGameId", &AdNetworkSettings::iosGameId);
    }
};

} // namespace meta::video

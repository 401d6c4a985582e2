#pragma once

#include <memory>
#include <string>

namespace server::analytics {

// The attribution service's key of the app and the app's identifiers on the two stores. They are
// configuration: <content>/config/AppsFlyerSettings.json (empty by default), each overridable from
// the environment (FIRECITY_APPSFLYER_APP_KEY, FIRECITY_APPSFLYER_ANDROID_ID, FIRECITY_APPSFLYER_APPLE_ID).
// Their values are never logged.
class AppsFlyerSettings {
public:
    std::string AndroidId;
    std::string AppKey;
    std::string AppleId;

    // A missing or malformed file is logged and leaves the values empty; the environment still applies.
    static std::shared_ptr<AppsFlyerSettings> Load(const std::string& contentRoot);
    static std::shared_ptr<AppsFlyerSettings> ForCurrentApplication();
};

} // namespace server::analytics

/*
 * Builds the attribution keys in two layers: the JSON file under the content root first, then the
 * process environment, which is applied last and so wins. A layer writes a value only when it has
 * one, so a failed or partial file still leaves room for the environment. ForCurrentApplication
 * finds the content root through the running application and hands over to Load. Both return an
 * object even when nothing could be read, so a caller sees empty strings rather than a null
 * pointer.
 */
#include "server/analytics/AppsFlyerSettings.h"

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace server::analytics {

using platform::engine::Log;

std::shared_ptr<AppsFlyerSettings> AppsFlyerSettings::Load(const std::string& contentRoot)
{
    auto settings = std::make_shared<AppsFlyerSettings>();
    const auto path = std::filesystem::path(contentRoot) / "config" / "AppsFlyerSettings.json";
    std::ifstream in(path);
    if (!in) {
        Log::Warning("Attribution settings not found at " + path.string() + "; the keys stay empty");
    } else {
        std::stringstream text;
        text << in.rdbuf();
        // The last argument turns exceptions off: malformed text gives a discarded value, which is
        // not an object and so takes the same error branch as a valid array or number.
        const auto parsed = nlohmann::json::parse(text.str(), nullptr, false);
        if (!parsed.is_object()) {
            Log::Error("Attribution settings " + path.string() + " are not a JSON object; the keys stay empty");
        } else {
            // An absent key or a non-string value, such as 123, leaves the target untouched; get
            // would throw on the latter.
            auto read = [&](const char* key, std::string& into) {
                if (auto it = parsed.find(key); it != parsed.end() && it->is_string()) into = it->get<std::string>();
            };
            read("AndroidId", settings->AndroidId);
            read("AppKey", settings->AppKey);
            read("AppleId", settings->AppleId);
        }
    }
    // A variable set to empty text counts as unset, so it cannot blank a value read from the file.
    auto env = [](const char* name, std::string& into) {
        if (const char* value = std::getenv(name); value != nullptr && *value != '\0') into = value;
    };
    env("FIRECITY_APPSFLYER_APP_KEY", settings->AppKey);
    env("FIRECITY_APPSFLYER_ANDROID_ID", settings->AndroidId);
    env("FIRECITY_APPSFLYER_APPLE_ID", settings->AppleId);
    return settings;
}

std::shared_ptr<AppsFlyerSettings> AppsFlyerSettings::ForCurrentApplication()
{
    auto* app = platform::engine::Application::TryCurrent();
    // Without an application there is no content root, and the environment is not consulted
    // either.
    if (app == nullptr) return std::make_shared<AppsFlyerSettings>();
    return Load(app->Facts().contentRoot);
}

} // namespace server::analytics

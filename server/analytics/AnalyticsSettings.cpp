/*
 * Loads the switch that decides whether development builds send analytics. ForCurrentApplication
 * finds the content folder and build flag, Load reads the file and ApplyJson parses its text. A
 * missing file or unusable text still yields a settings object, never a null pointer.
 */
#include "server/analytics/AnalyticsSettings.h"

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace server::analytics {

using platform::engine::Log;

std::shared_ptr<AnalyticsSettings> AnalyticsSettings::Load(const std::string& contentRoot, bool developmentBuild)
{
    auto settings = std::make_shared<AnalyticsSettings>();
    // Set before the file is opened, so the build flag holds even when the file is missing and the
    // early return is taken.
    settings->_developmentBuild = developmentBuild;
    const auto path = std::filesystem::path(contentRoot) / "config" / "AnalyticsSettings.json";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Warning(fmt::format("Analytics settings {} not found; using the defaults.", path.string()));
        return settings;
    }
    std::stringstream text;
    text << in.rdbuf();
    settings->ApplyJson(text.str(), path.string());
    return settings;
}

std::shared_ptr<AnalyticsSettings> AnalyticsSettings::ForCurrentApplication()
{
    auto* app = platform::engine::Application::TryCurrent();
    // Both flags are false in default settings, so areAnalyticsEnabled() answers true here.
    if (app == nullptr) return std::make_shared<AnalyticsSettings>();
    return Load(app->Facts().contentRoot, app->Facts().developmentBuild);
}

bool AnalyticsSettings::ApplyJson(const std::string& text, const std::string& origin)
{
    // The false argument turns off parse exceptions: malformed text gives a discarded value, which
    // the next test catches.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Log::Error(fmt::format("Analytics settings {} are not a JSON object; using the defaults.", origin));
        return false;
    }
    const auto field = json.find("_analyticsInDevelopmentEnabled");
    // An absent field is not an error; the current value stays.
    if (field == json.end()) return true;
    // Numbers are not converted: a value of 1 is refused and the earlier setting is kept.
    if (!field->is_boolean()) {
        Log::Error(fmt::format("Analytics settings {}: _analyticsInDevelopmentEnabled is not a boolean; kept {}.",
                               origin, _analyticsInDevelopmentEnabled));
        return false;
    }
    _analyticsInDevelopmentEnabled = field->get<bool>();
    return true;
}

} // namespace server::analytics

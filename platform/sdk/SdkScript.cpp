/*
 * Turns a settings file into a JSON object and every handled failure into an empty one, so callers
 * can look up keys straight away.
 */
#include "platform/sdk/SdkScript.h"

#include "platform/engine/Application.h"
#include "platform/engine/ContentPath.h"
#include "platform/engine/Log.h"

#include <filesystem>

namespace platform::sdk {

nlohmann::json LoadSdkScript(const std::string& fileName)
{
    auto* app = platform::engine::Application::TryCurrent();
    if (!app || app->Facts().contentRoot.empty()) return nlohmann::json::object();
    const auto path = std::filesystem::path(app->Facts().contentRoot) / "config" / fileName;
    std::error_code ec;
    // The error_code overload does not throw; a path that cannot be examined counts as missing and
    // is not logged.
    if (!std::filesystem::is_regular_file(path, ec)) return nlohmann::json::object();
    std::string text;
    if (!platform::engine::ReadTextFile(path, text)) {
        platform::engine::Log::Error(path.string() + ": cannot be read; the stand-in keeps its defaults");
        return nlohmann::json::object();
    }
    auto parsed = nlohmann::json::parse(text, nullptr, false);
    // Malformed text arrives here as a discarded value; valid JSON such as [1] is refused as well.
    if (parsed.is_discarded() || !parsed.is_object()) {
        platform::engine::Log::Error(path.string() + ": not a JSON object; the stand-in keeps its defaults");
        return nlohmann::json::object();
    }
    return parsed;
}

} // namespace platform::sdk

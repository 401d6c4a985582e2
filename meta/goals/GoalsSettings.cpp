/*
 * Reads the dimension settings from JSON, starting from defaults with dimensions off. Load does
 * not return null: unusable content leaves the defaults in place.
 */
#include "meta/goals/GoalsSettings.h"

#include "platform/engine/Log.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace meta::goals {

std::shared_ptr<GoalsSettings> GoalsSettings::Load(const std::string& contentRoot)
{
    auto settings = std::make_shared<GoalsSettings>();
    const auto path = std::filesystem::path(contentRoot) / "resources" / (std::string(FILE_NAME) + ".json");
    std::ifstream in(path);
    if (!in) {
        platform::engine::Log::Error("#Goals# no settings at " + path.string() + "; dimensions are off");
        return settings;
    }
    // With exceptions turned off, bad syntax yields a discarded value, which fails the is_object
    // test below just as a valid array would.
    const auto data = nlohmann::json::parse(in, nullptr, false);
    if (!data.is_object()) {
        platform::engine::Log::Error("#Goals# " + path.string() + " is not a JSON object; dimensions are off");
        return settings;
    }
    // A value of another type, such as the string "true", is ignored.
    if (auto it = data.find("dimensionsEnabled"); it != data.end() && it->is_boolean()) settings->dimensionsEnabled = it->get<bool>();
    // Entries that are not strings are skipped: ["a", 3, "b"] loads "a" and "b".
    if (auto it = data.find("dimensions"); it != data.end() && it->is_array())
        for (const auto& d : *it)
            if (d.is_string()) settings->dimensions.push_back(d.get<std::string>());
    return settings;
}

} // namespace meta::goals

/*
 * Fills a clip's name and length from parsed JSON, taking the name from the asset's path when the
 * JSON gives none.
 */
#include "platform/engine/AudioClip.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"

namespace platform::engine {

std::string AssetBaseName(const std::string& file)
{
    std::string base = file;
    if (auto slash = base.find_last_of('/'); slash != std::string::npos)
        base = base.substr(slash + 1);
    // The size must exceed 5, so a file called just ".json" keeps its text instead of ending up
    // with an empty name.
    if (base.size() > 5 && base.compare(base.size() - 5, 5, ".json") == 0)
        base.resize(base.size() - 5);
    return base;
}

bool AudioClip::Read(AudioClip& clip, const nlohmann::json& j, const std::string& file)
{
    const std::string fallbackName = AssetBaseName(file);
    if (!j.is_object()) {
        Log::Error(fmt::format("Audio clip '{}': expected an object", file));
        return false;
    }
    clip._name = fallbackName;
    if (auto it = j.find("name"); it != j.end()) {
        if (!it->is_string()) {
            Log::Error(fmt::format("Audio clip '{}': 'name' must be text", file));
            return false;
        }
        clip._name = it->get<std::string>();
    }
    auto len = j.find("length");
    // The type test comes first because get<double>() throws on text. On failure the clip already
    // has its new name but keeps its old length.
    if (len == j.end() || !len->is_number() || !std::isfinite(len->get<double>()) || len->get<double>() < 0.0) {
        Log::Error(fmt::format("Audio clip '{}': 'length' must be a number of seconds, 0 or more", file));
        return false;
    }
    clip._length = len->get<float>();
    return true;
}

} // namespace platform::engine

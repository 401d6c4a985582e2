/*
 * Reads a clip's name, length and loop flag from JSON and logs why a clip is refused.
 */
#include "platform/engine/AnimationClip.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/engine/AudioClip.h"
#include "platform/engine/Log.h"

namespace platform::engine {

bool AnimationClip::Read(AnimationClip& clip, const nlohmann::json& j, const std::string& file)
{
    if (!j.is_object()) {
        Log::Error(fmt::format("Animation clip '{}': expected an object", file));
        return false;
    }
    // The file's base name goes in first, so a "name" that is missing or not a string leaves it in
    // place.
    clip._name = AssetBaseName(file);
    if (auto it = j.find("name"); it != j.end() && it->is_string())
        clip._name = it->get<std::string>();
    auto len = j.find("length");
    if (len == j.end() || !len->is_number() || !std::isfinite(len->get<double>()) || len->get<double>() < 0.0) {
        // The name is already written at this point, so after false the clip is partly filled.
        Log::Error(fmt::format("Animation clip '{}': 'length' must be a number of seconds, 0 or more", file));
        return false;
    }
    clip._length = len->get<float>();
    if (auto it = j.find("loop"); it != j.end() && it->is_boolean())
        clip._loop = it->get<bool>();
    return true;
}

} // namespace platform::engine

/*
 * Keeps a list of integers as JSON text under one preference key and reads it back all or nothing:
 * a single unusable element empties the whole result.
 */
#include "platform/sdk/PreferencesIntArray.h"

#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace platform::sdk {

std::vector<int> GetIntArray(platform::engine::Preferences& prefs, std::string_view key)
{
    if (!prefs.HasKey(key)) return {};
    const std::string text = prefs.GetString(key);
    // With exceptions turned off, malformed text gives a discarded value, which is_array() refuses
    // just as it refuses valid JSON of another kind.
    const auto parsed = nlohmann::json::parse(text, nullptr, false);
    std::vector<int> values;
    if (!parsed.is_array()) {
        platform::engine::Log::Error("The integer list preference " + std::string(key) + " does not hold a list");
        return values;
    }
    for (const auto& item : parsed) {
        // The range is checked as long long before narrowing: 2147483648 is an integer to JSON but
        // one too large for int.
        if (!item.is_number_integer() || item.get<long long>() < std::numeric_limits<int>::min() ||
            item.get<long long>() > std::numeric_limits<int>::max()) {
            platform::engine::Log::Error("The integer list preference " + std::string(key) + " holds a non-integer");
            return {};
        }
        values.push_back(item.get<int>());
    }
    return values;
}

void SetIntArray(platform::engine::Preferences& prefs, std::string_view key, const std::vector<int>& values)
{
    prefs.SetString(key, nlohmann::json(values).dump());
}

} // namespace platform::sdk

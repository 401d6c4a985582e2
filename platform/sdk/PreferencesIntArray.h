#pragma once

#include <string_view>
#include <vector>

namespace platform::engine {
class Preferences;
}

namespace platform::sdk {

// An integer list kept in one text preference as a JSON array. A stored text that is not such an
// array reads as empty (logged).
std::vector<int> GetIntArray(platform::engine::Preferences& prefs, std::string_view key);
void SetIntArray(platform::engine::Preferences& prefs, std::string_view key, const std::vector<int>& values);

} // namespace platform::sdk

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace meta::video {

// The ad networks a rewarded video can come from. LocalAdNetwork is the one this game has an adapter for;
// MaxServiceId stands for "no such network".
enum class EProvider : int {
    None = -1,
    NetworkA = 0,
    NetworkB = 1,
    NetworkC = 2,
    NetworkD = 3,
    NetworkE = 4,
    LocalAdNetwork = 5,
    MaxServiceId = 6,
};

// The member's name ("LocalAdNetwork"); the decimal value for a value that names no member.
std::string ToString(EProvider provider);
// The member of that exact name; none for any other text.
std::optional<EProvider> ParseEProvider(std::string_view name);

} // namespace meta::video

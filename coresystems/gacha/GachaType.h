#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace coresystems {

enum class GachaType : int32_t { NONE = 0, RESOURCES = 1, ITEMS = 2, CHARACTERS = 3, SKINS = 4 };

// The member's name, as the prize record stores it.
std::string GachaTypeName(GachaType type);
// The member a text names in any letter case (the text as written, upper-cased or lower-cased is matched
// against the names); NONE for an empty or unknown text.
GachaType ParseGachaType(std::string_view text);

} // namespace coresystems

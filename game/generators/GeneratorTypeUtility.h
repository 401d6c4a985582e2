#pragma once

#include "game/generators/eGeneratorType.h"

#include <cstdint>
#include <string_view>

namespace game::generators {

struct GeneratorTypeUtility {
    // The type whose name equals the text exactly (letter case counts); Unknown otherwise.
    static eGeneratorType ToGeneratorType(std::string_view text);
    static eGeneratorType ToGeneratorType(int32_t value) { return static_cast<eGeneratorType>(value); }
    static const char* ToString(eGeneratorType type);
};

} // namespace game::generators

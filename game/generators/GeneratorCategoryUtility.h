#pragma once

#include "game/generators/eGeneratorCategory.h"

#include <cstdint>
#include <string_view>

namespace game::generators {

struct GeneratorCategoryUtility {
    // The category named by the text, else the category of the generator type it names; Unknown otherwise.
    static eGeneratorCategory ToGeneratorCategory(std::string_view text);
    static eGeneratorCategory ToGeneratorCategory(int32_t value) { return static_cast<eGeneratorCategory>(value); }
    static const char* ToString(eGeneratorCategory category);
};

} // namespace game::generators

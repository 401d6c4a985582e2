/*
 * Lets a caller read a level without knowing its source.
 */
#pragma once

#include <cstdint>

namespace game::bonus {

class IBonusLevelProvider {
public:
    virtual ~IBonusLevelProvider() = default;
    virtual int32_t GetCurrentLevel() const = 0;
};

} // namespace game::bonus

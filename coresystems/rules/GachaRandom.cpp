/*
 * Bounds each answer of the source; an unset source yields 0 instead of throwing.
 */
#include "coresystems/rules/GachaRandom.h"

#include <algorithm>

namespace ornavik::gacha {

int32_t DrawRandom(const RandomSource& random, int32_t n)
{
    if (n <= 0 || !random)
        return 0;
    return std::clamp<int32_t>(random(n), 0, n - 1);
}

} // namespace ornavik::gacha

#pragma once

#include <cstdint>
#include <functional>

namespace ornavik::gacha {

// The gacha's source of uniform whole numbers: n -> [0, n). Given by the owner; tests script it.
using RandomSource = std::function<int32_t(int32_t n)>;

// random (n): 0 without asking the source when n is 0 or less; an answer outside [0, n) is brought back
// into it so that no index can leave its list.
int32_t DrawRandom(const RandomSource& random, int32_t n);

} // namespace ornavik::gacha

#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace meta {

// Fragments a card needs to go from `level` to the next: the table's entry for the level, the last one
// past its end, and 0 (no more levels) for an empty table.
inline int32_t RequiredFragmentsForLevel(const std::vector<int32_t>& fragmentsToLevelUp, int32_t level)
{
    if (fragmentsToLevelUp.empty()) return 0;
    const auto last = static_cast<int32_t>(fragmentsToLevelUp.size()) - 1;
    return fragmentsToLevelUp[static_cast<size_t>(std::clamp(level, 0, last))];
}

struct CardLevelling {
    int32_t level = 0;
    int32_t tokens = 0;
    // Of the won fragments: those the card kept, and those recycled because it reached its last level.
    int32_t taken = 0;
    int32_t recycled = 0;
};

// The one rule by which won fragments level a card, shared by the server's records and the prize screen,
// so what the screen plays ends where the records do. A table entry of 0 or less stops the levelling.
inline CardLevelling LevelCard(int32_t level, int32_t tokens, int32_t won, const std::vector<int32_t>& fragmentsToLevelUp,
                               int32_t maxLevel)
{
    CardLevelling out{level, tokens + std::max(won, 0), std::max(won, 0), 0};
    while (out.level < maxLevel) {
        const int32_t need = RequiredFragmentsForLevel(fragmentsToLevelUp, out.level);
        if (need <= 0 || out.tokens < need) break;
        out.tokens -= need;
        ++out.level;
    }
    if (out.level >= maxLevel) {
        // Only this prize's fragments are recycled; nothing held from before is turned into gems.
        out.recycled = std::min(out.tokens, out.taken);
        out.tokens -= out.recycled;
        out.taken -= out.recycled;
    }
    return out;
}

} // namespace meta

#include "game/bonus/BonusModel.h"

#include <algorithm>

namespace game::bonus {

float BonusModel::CurrentBonus() const
{
    if (!_template || _template->bonus.empty()) return -1.0f;
    const auto& values = _template->bonus;
    // Capped one side at a time, so a record with a negative maxLevel reads level 0 rather than
    // clamping into a reversed range.
    int32_t level = std::min(CurrentLevel(), _template->maxLevel);
    level = std::max(level, 0);
    level = std::min(level, static_cast<int32_t>(values.size()) - 1);
    return values[static_cast<size_t>(level)];
}

} // namespace game::bonus

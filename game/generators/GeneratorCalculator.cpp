/*
 * Answers price, bonus, tier and icon questions for one generator, reading its level and static
 * record from the shared model at the time of the call. Bonuses are worked out here, while prices
 * and tiers lean on the idle base class, which the constructor initialises with the same model.
 * Without a model or record the bonuses are 0 and the icon name is empty.
 */
#include "game/generators/GeneratorCalculator.h"

#include <algorithm>

namespace game::generators {

GeneratorCalculator::GeneratorCalculator(std::shared_ptr<GeneratorModel> generatorModel)
    : _generatorModel(std::move(generatorModel))
{
    Initialize(_generatorModel);
}

int32_t GeneratorCalculator::GetCurrentTier() const { return _generatorModel ? GetTier(_generatorModel->level) : 0; }

float GeneratorCalculator::GetBaseBonus() const
{
    return _generatorModel && _generatorModel->generatorStaticModel ? _generatorModel->generatorStaticModel->baseBonus
                                                                    : 0.f;
}

float GeneratorCalculator::GetBonusPerLevel() const
{
    return _generatorModel && _generatorModel->generatorStaticModel
               ? _generatorModel->generatorStaticModel->bonusPerLevel
               : 0.f;
}

float GeneratorCalculator::GetTotalBonusForLevel(int32_t level) const
{
    if (level <= 0) return 0.f;
    // Level 1 earns the base alone: with base 10 and 2.5 per level, level 3 gives 10 + 2.5 x 2 =
    // 15.
    return GetBaseBonus() + GetBonusPerLevel() * static_cast<float>(level - 1);
}

double GeneratorCalculator::GetCost(int32_t level) const
{
    if (_generatorModel && _generatorModel->generatorStaticModel) {
        const GeneratorStaticModel& record = *_generatorModel->generatorStaticModel;
        if (!record.overrideCostValues.empty()) {
            // The two override lists run in parallel. With levels {5, 10}, level 10 is found at
            // position 1, which picks the value; level 7 is not listed and falls through to the
            // idle price.
            const auto& levels = record.overrideCostLevels;
            const auto at = std::find(levels.begin(), levels.end(), level);
            if (at != levels.end()) {
                return GetValueFromArray(record.overrideCostValues, at - levels.begin());
            }
        }
    }
    return GetIdleCost(level);
}

std::string GeneratorCalculator::GetIconName(int32_t level) const
{
    if (!_generatorModel || !_generatorModel->generatorStaticModel) return {};
    return GetValueFromArray(_generatorModel->generatorStaticModel->visualByTier, GetTier(level));
}

} // namespace game::generators

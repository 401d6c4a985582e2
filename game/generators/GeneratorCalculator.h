#pragma once

#include "game/generators/GeneratorModel.h"
#include "game/idle/IdleCalculatorController.h"
#include "platform/di/PlaceholderFactory.h"

#include <cstdint>
#include <memory>
#include <string>

namespace game::generators {

// Prices, production, tiers, bonus and icon of one generator. Prices the data fixes level by level win
// over the idle formula and are not reduced.
class GeneratorCalculator : public idle::IdleCalculatorController {
public:
    using Factory = platform::di::PlaceholderFactory<GeneratorCalculator, std::shared_ptr<GeneratorModel>>;

    explicit GeneratorCalculator(std::shared_ptr<GeneratorModel> generatorModel);

    int32_t GetCurrentTier() const;
    float GetBaseBonus() const;
    float GetBonusPerLevel() const;
    // baseBonus + bonusPerLevel x (level - 1) in single precision; 0 for level 0 and below.
    float GetTotalBonusForLevel(int32_t level) const;
    double GetCost(int32_t level) const override;
    // The icon of the level's tier; empty when the record has none.
    std::string GetIconName(int32_t level) const;

    const std::shared_ptr<GeneratorModel>& generatorModel() const { return _generatorModel; }

private:
    std::shared_ptr<GeneratorModel> _generatorModel;
};

} // namespace game::generators

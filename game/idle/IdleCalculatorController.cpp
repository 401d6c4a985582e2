/*
 * Works out a generator's production, price and bonus tier from its balance record. Results are
 * computed on each call, and the game's cost reduction or production bonus is asked for at that
 * moment, so no cached figure can go stale. Initialize has to supply the model first.
 */
#include "game/idle/IdleCalculatorController.h"

#include <cmath>
#include <limits>

namespace game::idle {

void IdleCalculatorController::Inject(platform::di::Container& container)
{
    InjectDependencies(container.Resolve<IIdleGeneratorCostReductionService>(),
                       container.Resolve<IIdleGeneratorProductionBonusService>());
}

void IdleCalculatorController::InjectDependencies(
    std::shared_ptr<IIdleGeneratorCostReductionService> costReductionService,
    std::shared_ptr<IIdleGeneratorProductionBonusService> productionBonusService)
{
    _costReductionService = std::move(costReductionService);
    _productionBonusService = std::move(productionBonusService);
}

double IdleCalculatorController::GetProduction(int32_t level) const
{
    // Level 0 produces nothing. With baseProduction 10, growProduction 0.5 and level 3 the linear
    // part is 10 * (0.5 * 2 + 1) = 20, before the tier and bonus factors.
    if (level == 0 || !model || !model->staticModel) return 0.0;
    const IdleGeneratorStaticModel& record = *model->staticModel;
    const float bonus = _productionBonusService ? _productionBonusService->GetProductionBonus(model->id) : 0.f;
    const float tierBonus = GetAcumulatedBonusByTier(level);
    const float onePlusBonus = 1.f + bonus; // formed in single precision, then widened
    return record.baseProduction * (record.growProduction * (static_cast<double>(level) - 1.0) + 1.0) *
           static_cast<double>(tierBonus) * static_cast<double>(onePlusBonus);
}

double IdleCalculatorController::GetCost(int32_t level) const { return GetIdleCost(level); }

double IdleCalculatorController::GetIdleCost(int32_t level) const
{
    if (!model || !model->staticModel) return 0.0;
    const IdleGeneratorStaticModel& record = *model->staticModel;
    const float reduction = _costReductionService ? _costReductionService->GetModelCostReduction(*model) : 0.f;
    const float factor = 1.f - reduction; // single precision: 0.1 gives 0.89999998
    // Level 1 is priced by buildCost alone; growth applies from level 2. With baseCost 100 and
    // growCost 0.1, level 3 costs 100 * 1.1^2 = 121 before the reduction.
    const double price =
        level < 2 ? record.buildCost
                  : record.baseCost * std::pow(1.0 + record.growCost, static_cast<double>(level) - 1.0);
    return price * static_cast<double>(factor);
}

double IdleCalculatorController::GetMultipleCost(int32_t deltaLevel) const
{
    if (deltaLevel <= 0 || !model) return 0.0;
    const int64_t current = model->level;
    // Levels past the 32-bit range cannot exist; stop there rather than wrap.
    const int64_t last = std::min<int64_t>(current + deltaLevel, std::numeric_limits<int32_t>::max());
    double sum = 0.0;
    // At level 4 a deltaLevel of 3 adds up levels 5, 6 and 7. The 64-bit counter can step past the
    // 32-bit maximum, so the loop ends even when last equals it.
    for (int64_t level = current + 1; level <= last; ++level) {
        sum += GetCost(static_cast<int32_t>(level));
    }
    return sum;
}

int32_t IdleCalculatorController::GetTier(int32_t level) const
{
    if (!model || !model->staticModel) return 0;
    const std::vector<int32_t>& levels = model->staticModel->bonusLevels;
    int32_t tier = 0;
    // Relies on bonusLevels being in rising order, as the loop stops at the first threshold above
    // the level. With {1, 10, 25}, level 12 is tier 1; a level below the first threshold still
    // gives tier 0.
    for (size_t i = 0; i < levels.size() && levels[i] <= level; ++i) {
        tier = static_cast<int32_t>(i);
    }
    return tier;
}

int32_t IdleCalculatorController::GetTierLevelByTier(int32_t tier) const
{
    if (!model || !model->staticModel) return 0;
    return GetValueFromArray(model->staticModel->bonusLevels, tier);
}

float IdleCalculatorController::GetTierBonusByTier(int32_t tier) const
{
    if (!model || !model->staticModel) return 0.f;
    return GetValueFromArray(model->staticModel->bonusMultipliers, tier);
}

float IdleCalculatorController::GetAcumulatedBonusByTier(int32_t level) const
{
    if (!model || !model->staticModel) return 0.f;
    const std::vector<float>& multipliers = model->staticModel->bonusMultipliers;
    const int32_t tier = GetTier(level);
    float product = 1.f;
    for (int32_t t = 0; t <= tier; ++t) {
        // With multipliers {1, 2, 3} and tier 1 the product is 1 * 2 = 2. Clamping repeats the
        // last multiplier if there are fewer multipliers than tiers, and an empty list makes the
        // product 0.
        product *= GetValueFromArray(multipliers, t);
    }
    return product;
}

} // namespace game::idle

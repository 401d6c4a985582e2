#pragma once

#include "game/idle/IIdleGeneratorCostReductionService.h"
#include "game/idle/IIdleGeneratorProductionBonusService.h"
#include "game/idle/IdleGeneratorModel.h"
#include "platform/di/Container.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace game::idle {

// The one definition of generator prices, production and tiers. Each controller has its own instance,
// pointed at its model. A derived calculator may replace GetCost; GetMultipleCost prices every level with it.
class IdleCalculatorController : public platform::di::IInjectable {
public:
    virtual ~IdleCalculatorController() = default;

    static platform::di::NeedList Needs()
    {
        return {platform::di::Need::Of<IIdleGeneratorCostReductionService>(),
                platform::di::Need::Of<IIdleGeneratorProductionBonusService>()};
    }
    void Inject(platform::di::Container& container) override;
    void InjectDependencies(std::shared_ptr<IIdleGeneratorCostReductionService> costReductionService,
                            std::shared_ptr<IIdleGeneratorProductionBonusService> productionBonusService);

    void Initialize(std::shared_ptr<IdleGeneratorModel> generatorModel) { model = std::move(generatorModel); }
    void Dispose() { model.reset(); }

    double GetProduction(int32_t level) const;
    virtual double GetCost(int32_t level) const;
    // The price of the next deltaLevel levels from the model's level, each priced by GetCost, added in order.
    double GetMultipleCost(int32_t deltaLevel) const;

    int32_t GetTierLevel(int32_t level) const { return GetTierLevelByTier(GetTier(level)); }
    int32_t GetNextTierLevel(int32_t level) const { return GetTierLevelByTier(GetTier(level) + 1); }
    float GetTierBonus(int32_t level) const { return GetTierBonusByTier(GetTier(level)); }
    float GetNextTierBonus(int32_t level) const { return GetTierBonusByTier(GetTier(level) + 1); }

    int32_t GetTier(int32_t level) const;
    int32_t GetTierLevelByTier(int32_t tier) const;
    float GetTierBonusByTier(int32_t tier) const;
    // The product, in single precision, of the tier multipliers from tier 0 up to the tier of the level.
    float GetAcumulatedBonusByTier(int32_t level) const;

    // The entry at the index clamped into the array; the element type's default for an empty array.
    template <class T>
    static T GetValueFromArray(const std::vector<T>& array, int64_t index)
    {
        if (array.empty()) return T{};
        const int64_t last = static_cast<int64_t>(array.size()) - 1;
        return array[static_cast<size_t>(std::clamp<int64_t>(index, 0, last))];
    }
    template <class T>
    static T GetValueFromArray(const std::vector<T>* array, int64_t index)
    {
        return array == nullptr ? T{} : GetValueFromArray(*array, index);
    }

    std::shared_ptr<IdleGeneratorModel> model;

protected:
    // The price of a level by the idle formula, the cost reduction applied.
    double GetIdleCost(int32_t level) const;

    std::shared_ptr<IIdleGeneratorCostReductionService> _costReductionService;
    std::shared_ptr<IIdleGeneratorProductionBonusService> _productionBonusService;
};

} // namespace game::idle

#pragma once

#include "game/prestige/PrestigePersistentModel.h"

#include <cstdint>

namespace game {

// The player's prestige: the price and reward of the next level, the progress towards it, the money
// multiplier earned by tech, the level-up itself and its saved part.
class IPrestigeService {
public:
    virtual ~IPrestigeService() = default;
    virtual std::int32_t Level() const = 0;
    virtual float CurrenciesMultiplier() const = 0;
    virtual bool CanPrestige() const = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    // The money price of reaching `level`; -1 when the balance has no record for it.
    virtual double GetLevelUpCost(std::int32_t level) const = 0;
    virtual double GetProgressMinimunValueRequired(std::int32_t level) const = 0;
    // Money earned since the last prestige.
    virtual double GetProgressValue() const = 0;
    virtual double GetRewardAtMiniumValue(std::int32_t level) const = 0;
    // The tech paid for a progress of `firesExtinguised`; `level` is not used.
    virtual double GetRewardAtValue(double firesExtinguised, std::int32_t level) const = 0;
    virtual float GetCurrenciesMultiplier(double prestigeAmount) const = 0;
    virtual bool LevelUp() = 0;
    virtual PrestigePersistentModel GeneratePersistenData() const = 0;
    virtual void LoadPersistentData(const PrestigePersistentModel& persistentModel) = 0;
};

} // namespace game

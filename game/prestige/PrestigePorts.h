/*
 * Defines the ports between the prestige rules and the rest of the game. The currencies and the
 * events listener are used by the prestige service itself. The reset and the screen figures work
 * the other way round and query the service.
 */
#pragma once

#include "game/prestige/PrestigeLevelUpData.h"

#include <memory>

namespace game::currencies {
class ICurrencyController;
}

namespace game {

// Balance values of the prestige by name.
class IPrestigeSettings {
public:
    virtual ~IPrestigeSettings() = default;
    virtual double LevelUpBaseCost() const = 0;
    virtual double LevelUpCostGrowth() const = 0;
    virtual double RewardBase() const = 0;
    virtual double MinValueForRewardBase() const = 0;
    virtual double MinValueForRewardGrowth() const = 0;
    virtual double PrestigeCurrencyForMultiplier() const = 0;
};

// Which currencies pay for a prestige, measure its progress and make the multiplier.
class IPrestigeCurrenciesService {
public:
    virtual ~IPrestigeCurrenciesService() = default;
    // Each of these getters may return null, so callers test the controller before using it.
    virtual std::shared_ptr<currencies::ICurrencyController> LevelUpCostCurrency() const = 0;
    virtual std::shared_ptr<currencies::ICurrencyController> PrestigeCurrencyForMultiplier() const = 0;
    virtual std::shared_ptr<currencies::ICurrencyController> PrestigeCurrencyForProgress() const = 0;
};

// Called once per successful level-up, after the level and the payments are done; a refused one is
// not announced.
class IPrestigeEventsListener {
public:
    virtual ~IPrestigeEventsListener() = default;
    virtual void OnPrestigeLevelUp() = 0;
};

class IPrestigeResetService {
public:
    virtual ~IPrestigeResetService() = default;
    virtual void ResetGame() = 0;
};

// Describes the level-up not yet made, for the progress held at the time of the call.
class IPrestigeLevelUpDataService {
public:
    virtual ~IPrestigeLevelUpDataService() = default;
    virtual PrestigeLevelUpData CalculatePrestigeLevelUpData() const = 0;
};

} // namespace game

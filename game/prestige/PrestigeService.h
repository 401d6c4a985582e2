/*
 * Declares the prestige service, whose const getters derive their figures on demand and whose
 * state changes only in Initialize, LevelUp and LoadPersistentData, apart from the report flags.
 * Inject has to come before use.
 */
#pragma once

#include "game/prestige/IPrestigeService.h"
#include "platform/di/IInjectable.h"

#include <memory>

namespace meta {
class ICardsService;
}

namespace game {

class IGlobalsService;
class IPrestigeCurrenciesService;
class IPrestigeEventsListener;
class IPrestigeSettings;
class IPrestigeStaticModelsService;

class PrestigeService final : public IPrestigeService, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    std::int32_t Level() const override { return _level; }
    float CurrenciesMultiplier() const override;
    bool CanPrestige() const override;
    void Initialize() override;
    void Dispose() override {}
    double GetLevelUpCost(std::int32_t level) const override;
    // One balance record sets both the price and the progress needed, so this too is -1 for a
    // level without a record.
    double GetProgressMinimunValueRequired(std::int32_t level) const override { return GetLevelUpCost(level); }
    double GetProgressValue() const override;
    double GetRewardAtMiniumValue(std::int32_t level) const override;
    double GetRewardAtValue(double firesExtinguised, std::int32_t level) const override;
    float GetCurrenciesMultiplier(double prestigeAmount) const override;
    bool LevelUp() override;
    PrestigePersistentModel GeneratePersistenData() const override;
    void LoadPersistentData(const PrestigePersistentModel& persistentModel) override;

    double PreviousPrestigeLifetimeCurrencyAmount() const { return _previousPrestigeLifetimeCurrencyAmount; }

private:
    // Stays at 0 or above: loading replaces a negative value by 0, and LevelUp adds one at a time.
    std::int32_t _level = 0;
    // Baseline that GetProgressValue subtracts from the lifetime amount of the progress currency.
    double _previousPrestigeLifetimeCurrencyAmount = 0;

    std::shared_ptr<IPrestigeStaticModelsService> _staticModels;
    std::shared_ptr<IPrestigeSettings> _settings;
    std::shared_ptr<IPrestigeCurrenciesService> _prestigeCurrencies;
    // Optional, and tested before the call.
    std::shared_ptr<IPrestigeEventsListener> _listener;
    std::shared_ptr<meta::ICardsService> _cardsService;
    std::shared_ptr<IGlobalsService> _globalsService;

    // The multiplier is read by every money production: a bad balance value is reported once, not per read.
    mutable bool _reportedMultiplierDivisor = false;
    // Mutable because const getters set the flags; there is one per cause, so that one report does
    // not hide another.
    mutable bool _reportedMultiplierValue = false;
    mutable bool _reportedRewardDivisor = false;
    mutable bool _reportedRewardValue = false;
};

} // namespace game

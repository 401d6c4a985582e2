/*
 * Declares the game's implementations of the five prestige ports. Each class lists its
 * dependencies in a static Needs and picks them up in Inject, which has to run before the other
 * methods are of use. The prestige service owns some of these objects while they need to reach
 * back to it or to the currencies, so those links are weak to avoid ownership cycles.
 */
#pragma once

#include "game/prestige/PrestigePorts.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Routine.h"

#include <memory>

namespace meta {
class ICardsService;
class IGoalsSystem;
} // namespace meta
namespace meta::statistics::Primary {
class IStatisticsSystem;
}
namespace ui {
class FireUISystem;
}
namespace game::currencies {
class ICurrenciesService;
}
namespace game::generators {
class IGeneratorsSystem;
}
namespace game::stations {
class IFireStationsSystem;
class FireStationPersistenceService;
}
namespace game::buildings {
class BuildingPersistenceService;
}
namespace game::districts {
class IDistrictsSystem;
}

namespace game {

class GameSystem;
class IGlobalsService;
class IPrestigeService;

// Looks up each balance value by its key. The getters do not test the pointer, so the globals must
// be injected first.
class PrestigeSettings final : public IPrestigeSettings, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;
    double LevelUpBaseCost() const override;
    double LevelUpCostGrowth() const override;
    double RewardBase() const override;
    double MinValueForRewardBase() const override;
    double MinValueForRewardGrowth() const override;
    double PrestigeCurrencyForMultiplier() const override;

private:
    std::shared_ptr<IGlobalsService> _globals;
};

// Money pays for a prestige and measures the progress towards it; tech makes the multiplier.
class PrestigeCurrenciesService final : public IPrestigeCurrenciesService, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;
    std::shared_ptr<currencies::ICurrencyController> LevelUpCostCurrency() const override;
    std::shared_ptr<currencies::ICurrencyController> PrestigeCurrencyForMultiplier() const override;
    std::shared_ptr<currencies::ICurrencyController> PrestigeCurrencyForProgress() const override;

private:
    // Weak: the money reads the prestige multiplier, and the prestige holds this service.
    std::weak_ptr<currencies::ICurrenciesService> _currencies;
};

// After a level-up: the game flow resets the city at once, and the menus close a moment later.
class PrestigeEventsListener final : public IPrestigeEventsListener, public platform::di::IInjectable {
public:
    static constexpr double kCloseMenuDelaySeconds = 0.4;

    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;
    void OnPrestigeLevelUp() override;

private:
    // Uses _gameSystem without a test, so OnPrestigeLevelUp checks it before starting the routine.
    platform::engine::Routine LevelUpSequence();

    // These three are optional and may be null.
    std::shared_ptr<GameSystem> _gameSystem;
    std::shared_ptr<ui::FireUISystem> _fireUISystem;
    std::shared_ptr<meta::IGoalsSystem> _goals;
    // Weak: the prestige service holds this listener.
    std::weak_ptr<IPrestigeService> _prestigeService;
};

// Gives up the city: everything but the researches, tech and the lifetime totals.
class PrestigeResetService final : public IPrestigeResetService, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;
    // Expects the level to be raised already: the money given back at the end is priced by the
    // current level.
    void ResetGame() override;

private:
    // Final step of ResetGame; it adds money only when the card bonus times the level's price is
    // above 0.
    void CheckPrestigeMoneyBonus();

    // The first five are required, and ResetGame uses them without a null test.
    std::shared_ptr<generators::IGeneratorsSystem> _generators;
    std::shared_ptr<stations::IFireStationsSystem> _fireStations;
    std::shared_ptr<districts::IDistrictsSystem> _districts;
    std::shared_ptr<meta::statistics::Primary::IStatisticsSystem> _statistics;
    std::shared_ptr<currencies::ICurrenciesService> _currencies;
    // Optional, so a null may be handed on to the bonus lookup.
    std::shared_ptr<meta::ICardsService> _cardsService;
    // A strong link makes no cycle here, because the prestige service holds no pointer to the
    // reset service.
    std::shared_ptr<IPrestigeService> _prestigeService;
    // Both record services are optional; when one is null, its pending records are simply not
    // cleared.
    std::shared_ptr<buildings::BuildingPersistenceService> _buildingRecords;
    std::shared_ptr<stations::FireStationPersistenceService> _stationRecords;
};

// Stores no figures and works them out from the live prestige state on each call, so a screen has
// to ask again after the progress changes.
class PrestigeLevelUpDataService final : public IPrestigeLevelUpDataService, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;
    PrestigeLevelUpData CalculatePrestigeLevelUpData() const override;

private:
    std::shared_ptr<IPrestigeService> _prestigeService;
    std::shared_ptr<IPrestigeCurrenciesService> _prestigeCurrencies;
};

} // namespace game

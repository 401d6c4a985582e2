/*
 * Connects the prestige to the rest of the game: balance values, the choice of currencies, the
 * sequence after a level-up, the reset of the city and the figures for the screen. The prestige
 * service asks the currencies class for its controllers and calls the listener at the end of a
 * successful level-up. The listener only sends events and reaches a goal; removing the city is the
 * work of ResetGame, a separate entry point. The preview for the screen goes back to the prestige
 * service, so it uses the same formulas as the level-up.
 */
#include "game/prestige/PrestigeGameServices.h"

#include "game/GameSystem.h"
#include "game/buildings/BuildingsSystem.h"
#include "game/stations/FireStationSystem.h"
#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/MoneyCurrencyController.h"
#include "game/currencies/TechCurrencyController.h"
#include "game/districts/DistrictController.h"
#include "game/districts/IDistrictsSystem.h"
#include "game/generators/IGeneratorsSystem.h"
#include "game/globals/IGlobalsService.h"
#include "game/models/StatisticConstants.h"
#include "game/prestige/IPrestigeService.h"
#include "game/stations/FireStationController.h"
#include "game/stations/IFireStationsSystem.h"
#include "kernel/assertions/Debug.h"
#include "kernel/fsm/IFsm.h"
#include "meta/IGoalsSystem.h"
#include "meta/cards/CardBonus.h"
#include "meta/cards/CardIds.h"
#include "meta/statistics/IStatisticsSystem.h"
#include "platform/di/Container.h"
#include "platform/engine/Await.h"
#include "ui/FireUISystem.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace game {

using platform::di::Need;

// ---- settings ----

platform::di::NeedList PrestigeSettings::Needs() { return {Need::Of<IGlobalsService>()}; }
void PrestigeSettings::Inject(platform::di::Container& container) { _globals = container.Resolve<IGlobalsService>(); }
// Nothing is cached: each getter asks the globals again on every call.
double PrestigeSettings::LevelUpBaseCost() const { return _globals->GetFloat("PRESTIGE_BASE_COST"); }
double PrestigeSettings::LevelUpCostGrowth() const { return _globals->GetFloat("PRESTIGE_COST_GROWTH"); }
double PrestigeSettings::RewardBase() const { return _globals->GetFloat("TECH_REWARD_BASE"); }
double PrestigeSettings::MinValueForRewardBase() const { return _globals->GetFloat("FIRES_FOR_PRESTIGE"); }
double PrestigeSettings::MinValueForRewardGrowth() const { return _globals->GetFloat("FIRES_FOR_PRESTIGE_GROWTH"); }
double PrestigeSettings::PrestigeCurrencyForMultiplier() const { return _globals->GetFloat("TECH_FOR_MULTIPLIER"); }

// ---- currencies ----

platform::di::NeedList PrestigeCurrenciesService::Needs() { return {Need::Of<currencies::ICurrenciesService>()}; }

void PrestigeCurrenciesService::Inject(platform::di::Container& container)
{
    _currencies = container.Resolve<currencies::ICurrenciesService>();
}

std::shared_ptr<currencies::ICurrencyController> PrestigeCurrenciesService::LevelUpCostCurrency() const
{
    // The lock fails once the currencies are gone; the caller then gets null and has to test for
    // it.
    auto currencies = _currencies.lock();
    return currencies ? currencies->Money() : nullptr;
}

// The prestige service pays the reward into this currency and derives the multiplier from its
// lifetime amount.
std::shared_ptr<currencies::ICurrencyController> PrestigeCurrenciesService::PrestigeCurrencyForMultiplier() const
{
    auto currencies = _currencies.lock();
    return currencies ? currencies->Tech() : nullptr;
}

// The same controller as for the price, but the progress reads its lifetime amount, while the
// price is checked against what can be afforded.
std::shared_ptr<currencies::ICurrencyController> PrestigeCurrenciesService::PrestigeCurrencyForProgress() const
{
    auto currencies = _currencies.lock();
    return currencies ? currencies->Money() : nullptr;
}

// ---- level-up sequence ----

platform::di::NeedList PrestigeEventsListener::Needs()
{
    // A missing UI or goals system skips just its own step of the sequence; without a game system
    // the sequence is not started at all.
    return {Need::Optional<GameSystem>(), Need::Optional<ui::FireUISystem>(), Need::Optional<meta::IGoalsSystem>(),
            Need::Of<IPrestigeService>()};
}

void PrestigeEventsListener::Inject(platform::di::Container& container)
{
    _gameSystem = container.TryResolve<GameSystem>();
    _fireUISystem = container.TryResolve<ui::FireUISystem>();
    _goals = container.TryResolve<meta::IGoalsSystem>();
    _prestigeService = container.Resolve<IPrestigeService>();
}

void PrestigeEventsListener::OnPrestigeLevelUp()
{
    // The game scene's root hosts the sequence, so leaving the scene stops it.
    if (!_gameSystem) {
        kernel::Debug::LogError("#Prestige# There is no game system to run the prestige sequence on.");
        return;
    }
    platform::engine::StartRoutine(*_gameSystem, LevelUpSequence());
}

platform::engine::Routine PrestigeEventsListener::LevelUpSequence()
{
    // LevelUp calls the listener last, so the level, the payments and the progress baseline are
    // already updated when this event goes out.
    if (kernel::IFsm* flow = _gameSystem->GameFlow()) flow->SendEvent("PRESTIGE_LEVEL_UP");
    co_await platform::engine::WaitForSeconds(kCloseMenuDelaySeconds);
    if (kernel::IFsm* flow = _fireUISystem ? _fireUISystem->UiFlow() : nullptr) flow->SendEvent("CLOSE_BUTTON_CLICKED");
    // Locked after the wait, because the service may be gone by then. The goal id pads the level
    // to two digits: level 3 reaches "Prestige/Level_03".
    auto prestige = _prestigeService.lock();
    if (_goals && prestige) _goals->Reach(fmt::format("Prestige/Level_{:02}", prestige->Level()));
}

// ---- reset ----

platform::di::NeedList PrestigeResetService::Needs()
{
    return {Need::Of<generators::IGeneratorsSystem>(), Need::Of<stations::IFireStationsSystem>(),
            Need::Of<districts::IDistrictsSystem>(),   Need::Of<meta::statistics::Primary::IStatisticsSystem>(),
            Need::Of<currencies::ICurrenciesService>(), Need::Optional<meta::ICardsService>(),
            Need::Of<IPrestigeService>(), Need::Optional<buildings::BuildingPersistenceService>(),
            Need::Optional<stations::FireStationPersistenceService>()};
}

void PrestigeResetService::Inject(platform::di::Container& container)
{
    _generators = container.Resolve<generators::IGeneratorsSystem>();
    _fireStations = container.Resolve<stations::IFireStationsSystem>();
    _districts = container.Resolve<districts::IDistrictsSystem>();
    _statistics = container.Resolve<meta::statistics::Primary::IStatisticsSystem>();
    _currencies = container.Resolve<currencies::ICurrenciesService>();
    _cardsService = container.TryResolve<meta::ICardsService>();
    _prestigeService = container.Resolve<IPrestigeService>();
    _buildingRecords = container.TryResolve<buildings::BuildingPersistenceService>();
    _stationRecords = container.TryResolve<stations::FireStationPersistenceService>();
}

// Works from the outside in: pending records, generators, stations, districts, the global counter,
// the currencies, and the card bonus at the very end. Each list of objects is handled in two
// passes, first collecting the keys and then removing by them.
void PrestigeResetService::ResetGame()
{
    // Saved records still waiting for their building or station belong to the city being reset.
    if (_buildingRecords) _buildingRecords->ClearPending();
    if (_stationRecords) _stationRecords->ClearPending();
    // Ids first: removing while walking the system's own list would skip entries.
    std::vector<std::string> generatorIds;
    for (const auto& generator : _generators->All()) {
        auto model = generator ? generator->GeneratorBaseModel() : nullptr;
        // Research generators survive the reset. One without a model is passed over as well, since
        // there is no id to remove it by.
        if (model && model->category != generators::eGeneratorCategory::Research) generatorIds.push_back(model->id);
    }
    for (const auto& id : generatorIds) _generators->Remove(id);

    // Stations are removed by district number, so the number is what gets collected.
    std::vector<int32_t> stationDistricts;
    for (const auto& station : _fireStations->FireStations())
        if (station) stationDistricts.push_back(station->DistrictNumber());
    for (int32_t number : stationDistricts) _fireStations->Remove(number);

    // Both keys are copied before any removal: the number names the district's statistic, the id
    // removes the district.
    std::vector<std::pair<std::string, int32_t>> districts;
    for (const auto& district : _districts->Districts())
        if (district) districts.emplace_back(district->model->id, district->Number());
    for (const auto& [id, number] : districts) {
        _statistics->SetDouble(StatisticConstants::DistrictFiresDown(number), 0.0);
        _districts->Remove(id);
    }

    _statistics->SetDouble(StatisticConstants::GlobalFiresDown, 0.0);
    // Has to come before the bonus, so that the bonus lands in the money of the new city instead
    // of being reset with the old.
    _currencies->ResetCurrencies();
    CheckPrestigeMoneyBonus();
}

// Gives back a share of the price of the level just reached. At level 2, with a price of 1000 and
// a bonus of 0.25, 250 money is added. The price already includes the reduction made by
// GetLevelUpCost, so the share is taken from the reduced figure.
void PrestigeResetService::CheckPrestigeMoneyBonus()
{
    const double bonus =
        meta::CardBonus(_cardsService.get(), std::string(meta::CardIds::PrestigiousContract));
    // A price of -1 with a positive bonus makes the amount negative; the test below is written as
    // a negation so that a NaN stops there too.
    const double amount = _prestigeService->GetLevelUpCost(_prestigeService->Level()) * bonus;
    // Without the card, or before any prestige (a price of -1), nothing is given back.
    if (!(amount > 0.0)) return;
    if (auto money = _currencies->Money()) money->AddAmount(amount, "PRESTIGE", "PRESTIGE_CARD_BONUS", "");
}

// ---- screen figures ----

platform::di::NeedList PrestigeLevelUpDataService::Needs()
{
    return {Need::Of<IPrestigeService>(), Need::Of<IPrestigeCurrenciesService>()};
}

void PrestigeLevelUpDataService::Inject(platform::di::Container& container)
{
    _prestigeService = container.Resolve<IPrestigeService>();
    _prestigeCurrencies = container.Resolve<IPrestigeCurrenciesService>();
}

// Previews the next level-up without spending or paying anything. With 30 lifetime tech, a reward
// of 20 and a TECH_FOR_MULTIPLIER of 10, the multiplier goes from 3 to 5.
PrestigeLevelUpData PrestigeLevelUpDataService::CalculatePrestigeLevelUpData() const
{
    PrestigeLevelUpData data;
    // LevelUp gets its reward from the same call, so the figure shown is the one paid as long as
    // the progress, the balance and the cards stay the same in between.
    data.reward = _prestigeService->GetRewardAtValue(_prestigeService->GetProgressValue(), _prestigeService->Level() + 1);
    data.currentMultiplier = _prestigeService->CurrenciesMultiplier();
    auto tech = _prestigeCurrencies->PrestigeCurrencyForMultiplier();
    // Missing tech counts as 0, as it does in CurrenciesMultiplier, so both multipliers start from
    // the same amount.
    data.nextMultiplier = _prestigeService->GetCurrenciesMultiplier((tech ? tech->GetLifeTimeAmount() : 0.0) + data.reward);
    return data;
}

} // namespace game

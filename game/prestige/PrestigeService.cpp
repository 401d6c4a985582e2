/*
 * Computes the price, progress, reward and multiplier of the prestige and carries out the
 * level-up. The saved state is just the level and the money lifetime amount at the last prestige;
 * the other inputs are read afresh from records, globals, cards and currency controllers. LevelUp
 * runs its checks first, then changes the state, pays and notifies the listener. Bad balance
 * values are logged once and replaced by a neutral result, so they do not spread into the
 * currencies.
 */
#include "game/prestige/PrestigeService.h"

#include "game/currencies/ICurrencyController.h"
#include "game/globals/IGlobalsService.h"
#include "game/prestige/IPrestigeStaticModelsService.h"
#include "game/prestige/PrestigePorts.h"
#include "kernel/assertions/Debug.h"
#include "meta/cards/CardBonus.h"
#include "meta/cards/CardIds.h"
#include "meta/cards/ICardsService.h"
#include "platform/di/Container.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

namespace {
constexpr const char* kItemType = "PRESTIGE";
// Read on every income computation: the key is made once rather than on each call.
const std::string kTechForMultiplier = "TECH_FOR_MULTIPLIER";

// The prestige price is read whenever the badges count: the two card ids are made once.
const std::string kExemplaryNeighborhood(meta::CardIds::ExemplaryNeighborhood);
const std::string kTechnologyContract(meta::CardIds::TechnologyContract);

float Bonus(const meta::ICardsService* cards, const std::string& cardId) { return meta::CardBonus(cards, cardId); }
} // namespace

using platform::di::Need;

platform::di::NeedList PrestigeService::Needs()
{
    // Without a listener a level-up still completes, but no sequence follows it.
    return {Need::Of<IPrestigeStaticModelsService>(), Need::Of<IPrestigeSettings>(),
            Need::Of<IPrestigeCurrenciesService>(),   Need::Optional<IPrestigeEventsListener>(),
            Need::Optional<meta::ICardsService>(),    Need::Of<IGlobalsService>()};
}

void PrestigeService::Inject(platform::di::Container& container)
{
    _staticModels = container.Resolve<IPrestigeStaticModelsService>();
    _settings = container.Resolve<IPrestigeSettings>();
    _prestigeCurrencies = container.Resolve<IPrestigeCurrenciesService>();
    _listener = container.TryResolve<IPrestigeEventsListener>();
    _cardsService = container.TryResolve<meta::ICardsService>();
    _globalsService = container.Resolve<IGlobalsService>();
}

// A saved game has to be loaded after this call, or its values are overwritten with 0.
void PrestigeService::Initialize()
{
    _level = 0;
    _previousPrestigeLifetimeCurrencyAmount = 0;
}

// Without tech the amount is 0, which the lower bound in GetCurrenciesMultiplier turns into a
// multiplier of 1.
float PrestigeService::CurrenciesMultiplier() const
{
    auto tech = _prestigeCurrencies ? _prestigeCurrencies->PrestigeCurrencyForMultiplier() : nullptr;
    return GetCurrenciesMultiplier(tech ? tech->GetLifeTimeAmount() : 0.0);
}

bool PrestigeService::CanPrestige() const { return GetProgressValue() >= GetLevelUpCost(_level + 1); }

double PrestigeService::GetLevelUpCost(std::int32_t level) const
{
    // The record id pads the level to two digits: level 3 looks up "P03", level 12 "P12".
    auto record = _staticModels ? _staticModels->GetPrestigeStaticModel(fmt::format("P{:02}", level)) : nullptr;
    if (!record) return -1.0;
    const double cost = record->moneyCost;
    const double reduction = Bonus(_cardsService.get(), kExemplaryNeighborhood);
    // A bonus of 0.25 lowers a price of 1000 to 750.
    return reduction != 0.0 ? cost - cost * reduction : cost;
}

double PrestigeService::GetProgressValue() const
{
    auto progress = _prestigeCurrencies ? _prestigeCurrencies->PrestigeCurrencyForProgress() : nullptr;
    // With a lifetime amount of 1500 and a baseline of 1000 the progress is 500. Straight after a
    // level-up both are equal and it reads 0.
    return (progress ? progress->GetLifeTimeAmount() : 0.0) - _previousPrestigeLifetimeCurrencyAmount;
}

// The price doubles as the least progress for a level, so the smallest reward is the one for a
// progress equal to the price.
double PrestigeService::GetRewardAtMiniumValue(std::int32_t level) const
{
    const double cost = GetLevelUpCost(level);
    // Past the last level there is no price to reach, so nothing to pay for it.
    if (cost < 0.0) return 0.0;
    return GetRewardAtValue(cost, level);
}

double PrestigeService::GetRewardAtValue(double firesExtinguised, std::int32_t) const
{
    const double base = _globalsService->GetFloat("PRESTIGE_BASE");
    // Written as a negation so that a NaN is caught together with 0 and negative values, before
    // the division below.
    if (!(base > 0.0)) {
        // The flag is not cleared again, so this instance logs the problem once and stays silent
        // afterwards.
        if (!_reportedRewardDivisor)
            kernel::Debug::LogError(fmt::format("#Prestige# PRESTIGE_BASE is {}; the prestige reward reads 0.", base));
        _reportedRewardDivisor = true;
        return 0.0;
    }
    const double multi = _globalsService->GetFloat("PRESTIGE_MULTI");
    const double expo = _globalsService->GetFloat("PRESTIGE_EXPO");
    // With a base of 100, a multi of 10 and an expo of 0.5, a progress of 400 gives 10 * 2 = 20.
    // Rounding down comes before the card bonus, so a bonus of 0.25 on 21 pays 26.25, a fraction.
    const double r = std::floor(multi * std::pow(firesExtinguised / base, expo));
    const double reward = r + r * static_cast<double>(Bonus(_cardsService.get(), kTechnologyContract));
    // pow gives NaN for a negative progress with a fractional exponent and infinity on overflow;
    // once added to the tech, either would spoil its total for good.
    if (!std::isfinite(reward)) {
        if (!_reportedRewardValue)
            kernel::Debug::LogError(fmt::format(
                "#Prestige# The prestige reward for a progress of {} is not a number; it reads 0.", firesExtinguised));
        _reportedRewardValue = true;
        return 0.0;
    }
    return reward;
}

// The multiplier moves in whole steps: with a divisor of 50, an amount of 49 gives 1, 120 gives 2
// and 150 gives 3.
float PrestigeService::GetCurrenciesMultiplier(double prestigeAmount) const
{
    const double divisor = _globalsService->GetFloat(kTechForMultiplier);
    if (!(divisor > 0.0)) {
        if (!_reportedMultiplierDivisor)
            kernel::Debug::LogError(
                fmt::format("#Prestige# TECH_FOR_MULTIPLIER is {}; the money multiplier reads 1.", divisor));
        _reportedMultiplierDivisor = true;
        return 1.0f;
    }
    const double q = prestigeAmount / divisor;
    // Comes before the clamp, which must not be handed a NaN.
    if (!std::isfinite(q)) {
        if (!_reportedMultiplierValue)
            kernel::Debug::LogError(fmt::format(
                "#Prestige# The money multiplier for a tech amount of {} is not a number; it reads 1.", prestigeAmount));
        _reportedMultiplierValue = true;
        return 1.0f;
    }
    // The lower bound keeps income from being reduced. The upper one keeps the conversion to float
    // defined, as a double beyond the float range may not be narrowed.
    const double held = std::clamp(q, 1.0, static_cast<double>(std::numeric_limits<float>::max()));
    return std::floor(static_cast<float>(held));
}

// Returns false with the level and the currencies unchanged when a check fails. The money held and
// the progress are tested separately: money already spent still counts as earned, but cannot pay
// the price.
bool PrestigeService::LevelUp()
{
    // All three figures are taken while _level is still the old one; after the increment, _level +
    // 1 would price the level after the one being bought.
    const double cost = GetLevelUpCost(_level + 1);
    const double progress = GetProgressValue();
    const double reward = GetRewardAtValue(progress, _level + 1);
    // A level without a record prices at -1: spending that would raise money and still pay the reward.
    if (cost < 0.0) {
        kernel::Debug::LogError(
            fmt::format("Tried to perform prestige past the last prestige level ({} has no price).", _level + 1));
        return false;
    }
    auto costCurrency = _prestigeCurrencies->LevelUpCostCurrency();
    if (!costCurrency || !costCurrency->CanAffordCurrencyPrice(cost)) {
        kernel::Debug::LogError("Tried to perform prestige without enough currency.");
        return false;
    }
    if (cost > progress) {
        kernel::Debug::LogError("Tried to perform prestige without enough progress.");
        return false;
    }
    // All checks have passed, and from here on there is no early return.
    ++_level;
    const std::string itemId = fmt::format("PRESTIGE_{}", _level);
    costCurrency->SpendAmount(cost, kItemType, itemId, "");
    if (auto multiplierCurrency = _prestigeCurrencies->PrestigeCurrencyForMultiplier())
        multiplierCurrency->AddAmount(reward, kItemType, itemId, "");
    auto progressCurrency = _prestigeCurrencies->PrestigeCurrencyForProgress();
    // Progress beyond the price is not carried over: with a price of 1000 and a progress of 1500
    // the reward is computed from 1500, and the next level starts from 0.
    _previousPrestigeLifetimeCurrencyAmount = progressCurrency ? progressCurrency->GetLifeTimeAmount() : 0.0;
    // Stays last because the listener reads Level() for its goal and starts the sequence that
    // leads on to the reset.
    if (_listener) _listener->OnPrestigeLevelUp();
    return true;
}

PrestigePersistentModel PrestigeService::GeneratePersistenData() const
{
    return PrestigePersistentModel{_level, _previousPrestigeLifetimeCurrencyAmount};
}

void PrestigeService::LoadPersistentData(const PrestigePersistentModel& persistentModel)
{
    // The two saved values are checked one by one, so a broken baseline does not cost the player
    // the level.
    _level = persistentModel.level;
    if (_level < 0) {
        kernel::Debug::LogError(fmt::format("#Prestige# The saved prestige level is {}; it reads 0.", _level));
        _level = 0;
    }
    _previousPrestigeLifetimeCurrencyAmount = persistentModel.previousPrestigeLifetimeAmount;
    // A negative baseline would be added to the progress, and a NaN would carry over into it.
    if (!std::isfinite(_previousPrestigeLifetimeCurrencyAmount) || _previousPrestigeLifetimeCurrencyAmount < 0.0) {
        kernel::Debug::LogError(fmt::format("#Prestige# The saved previousPrestigeLifetimeAmount is {}; it reads 0.",
                                            _previousPrestigeLifetimeCurrencyAmount));
        _previousPrestigeLifetimeCurrencyAmount = 0.0;
    }
}

} // namespace game

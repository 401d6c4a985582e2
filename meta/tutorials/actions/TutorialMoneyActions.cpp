/*
 * Grants money so that a purchase taught by a tutorial can be paid for. The shared OnEnter finds
 * the generator and the money controller, asks the subclass for a price through CostToAfford, and
 * adds the shortfall and the extra in a single grant. If anything needed is missing, nothing is
 * granted and the action still finishes.
 */
#include "meta/tutorials/actions/TutorialMoneyActions.h"

#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/CurrencyType.h"
#include "game/currencies/ICurrencyController.h"
#include "game/generators/GeneratorCalculator.h"
#include "game/generators/IGeneratorController.h"
#include "game/generators/IGeneratorsSystem.h"
#include "platform/di/Container.h"

#include <algorithm>

namespace meta::tutorials {

void TutorialMoneyAction::Inject(platform::di::Container& container)
{
    _generators = container.TryResolve<game::generators::IGeneratorsSystem>();
    _currencies = container.TryResolve<game::currencies::ICurrenciesService>();
}

void TutorialMoneyAction::OnEnter()
{
    auto generator = _generators ? _generators->Find(generatorId.Get()) : nullptr;
    auto money = _currencies ? _currencies->GetCurrencyController(game::currencies::CurrencyType::MONEY_TYPE) : nullptr;
    if (generator && money) {
        const double cost = CostToAfford(*generator);
        // Zero is a real price and still grants the extra; only a negative one cancels the grant.
        if (cost >= 0.0) {
            // The clamp stops a surplus from eating the extra. With cost 500, 300 held and 50
            // extra this gives 250; with 800 held it gives 0 + 50 = 50.
            const double missing = std::max(0.0, cost - money->GetAmount()) + static_cast<double>(extraAmount.Get());
            if (missing > 0.0) money->AddAmount(missing, "TUTORIAL", "TUTORIAL", "");
        }
    }
    Finish();
}

double AddEnoughMoneyToAffordGeneratorUnlock::CostToAfford(const game::generators::IGeneratorController& generator) const
{
    const auto& calculator = generator.GeneratorCalculator();
    // Priced as the next level: at level 0 this is the cost of level 1.
    return calculator ? calculator->GetCost(generator.Level() + 1) : -1.0;
}

double AddEnoughMoneyToAffordGeneratorUpgrade::CostToAfford(const game::generators::IGeneratorController& generator) const
{
    const auto& calculator = generator.GeneratorCalculator();
    // At or past the target there is nothing to buy, so even the extra is withheld.
    if (!calculator || generator.Level() >= targetLevel.Get()) return -1.0;
    // Takes a count of levels, not a level: from 3 to a target of 10 it prices 7.
    return calculator->GetMultipleCost(targetLevel.Get() - generator.Level());
}

double AddEnoughMoneyToAffordGeneratorUpgradeRelative::CostToAfford(
    const game::generators::IGeneratorController& generator) const
{
    const auto& calculator = generator.GeneratorCalculator();
    return calculator ? calculator->GetMultipleCost(extraLevels.Get()) : -1.0;
}

} // namespace meta::tutorials

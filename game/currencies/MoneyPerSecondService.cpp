/*
 * Computes the city's net income from its squares, shows it in the header and credits it to money.
 * Refresh rebuilds the totals from scratch and pushes them to the header. OnSecondElapsed pays
 * whatever the last Refresh left, so a new level or a new fire counts only after another Refresh.
 * The net is the base income plus _generated plus _consumed.
 */
#include "game/currencies/MoneyPerSecondService.h"

#include "game/buildings/IBuildingController.h"
#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/MoneyCurrencyController.h"
#include "game/generators/GeneratorCalculator.h"
#include "game/generators/IGeneratorController.h"
#include "game/globals/IGlobalsService.h"
#include "game/squares/ISquaresSystem.h"
#include "game/squares/SquareController.h"
#include "platform/di/Container.h"
#include "ui/FireUISystem.h"

namespace game::currencies {

using platform::di::Need;

platform::di::NeedList MoneyPerSecondService::Needs()
{
    return {Need::Of<ICurrenciesService>(), Need::Optional<squares::ISquaresSystem>(), Need::Optional<ui::FireUISystem>(),
            Need::Of<IGlobalsService>()};
}

void MoneyPerSecondService::Inject(platform::di::Container& container)
{
    _currencies = container.Resolve<ICurrenciesService>();
    _squaresSystem = container.TryResolve<squares::ISquaresSystem>();
    _uiSystem = container.TryResolve<ui::FireUISystem>();
    _globals = container.Resolve<IGlobalsService>();
}

void MoneyPerSecondService::Refresh()
{
    _moneyPerSecond = _globals->GetFloat("BASE_INCOME");
    _generated = 0;
    _consumed = 0;
    // Without squares the base income alone is shown and paid.
    if (!_squaresSystem) return Show();
    for (squares::SquareController* square : _squaresSystem->SquaresInOrder()) {
        auto* progress = square->Progress();
        const int32_t level = progress ? progress->Level() : 0;
        // The level test must come first: a square without progress has level 0, so progress is
        // not null when its calculator is asked for.
        if (level <= 0 || !progress->Calculator()) continue;
        const double production = progress->Calculator()->GetProduction(level);
        int unlocked = 0;
        int burning = 0;
        for (const buildings::BuildingModel* model : square->Buildings()->Models()) {
            // Unlocked is anything but LOCKED; burning is on fire or going on fire (a building putting
            // its fire down is neither).
            if (model->currentState == buildings::eBuildingState::LOCKED) continue;
            ++unlocked;
            if (model->currentState == buildings::eBuildingState::ON_FIRE ||
                (model->currentState == buildings::eBuildingState::TRANSITIONING &&
                 model->nextState == buildings::eBuildingState::ON_FIRE))
                ++burning;
        }
        // Converted before dividing, as integer division would turn 1 of 4 into 0. A square whose
        // buildings are all locked gets a share of 0 and so yields its full production.
        const float share = unlocked > 0 ? static_cast<float>(burning) / static_cast<float>(unlocked) : 0.0f;
        _moneyPerSecond += production - production * share;
        _generated += production;
        // The loss is stored with a minus sign: a production of 100 with 1 of 4 unlocked buildings
        // burning adds 75 to the net, 100 to _generated and -25 here.
        _consumed -= production * share;
    }
    Show();
}

void MoneyPerSecondService::Show()
{
    if (ui::FireHeader* header = _uiSystem ? _uiSystem->Header() : nullptr) {
        header->ShowMoneyPerSecond(_moneyPerSecond);
        header->ShowMoneyPerSecondConsumed(_consumed);
    }
}

void MoneyPerSecondService::OnSecondElapsed()
{
    if (auto money = _currencies->Money()) money->AddAmount(_moneyPerSecond, "PER_SECOND", "PER_SECOND", "PER_SECOND");
}

} // namespace game::currencies

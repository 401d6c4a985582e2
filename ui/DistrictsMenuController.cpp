/*
 * Connects the districts screen to the player's money: the currencies service is injected as an
 * optional need, and a level-up is paid from it before progress changes.
 */
#include "ui/DistrictsMenuController.h"

#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/MoneyCurrencyController.h"
#include "game/districts/DistrictController.h"

#include "platform/di/Container.h"

#include <string>

namespace ui {

platform::di::NeedList DistrictsMenuController::Needs()
{
    platform::di::NeedList needs = MenuController<DistrictsMenu>::Needs();
    needs.push_back(platform::di::Need::Optional<game::currencies::ICurrenciesService>());
    return needs;
}

void DistrictsMenuController::Inject(platform::di::Container& container)
{
    // The base takes its own dependencies first, mirroring Needs(), which extends the base list.
    MenuController<DistrictsMenu>::Inject(container);
    currencies = container.TryResolve<game::currencies::ICurrenciesService>();
}

bool DistrictsMenuController::OnDistrictLevelUp(game::districts::DistrictController& district)
{
    auto* progress = district.Progress();
    if (!progress || !progress->CanLevelUp()) return false;
    // Locked for this call only; an expired service gives no money and the level-up is refused.
    auto service = currencies.lock();
    auto money = service ? service->Money() : nullptr;
    // Payment comes last among the checks, so a refusal above costs nothing and a failed spend
    // leaves the level as it was.
    if (!money ||
        !money->SpendAmount(district.model->GetUpgradeCost(), "DISTRICT_LEVEL", "DISTRICT_" + std::to_string(district.Number()), ""))
        return false;
    progress->LevelUp();
    Refresh();
    return true;
}

} // namespace ui

#include "ui/DistrictsMenuController.h"

#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/MoneyCurrencyController.h"
#include "game/districts/DistrictController.h"
#include "platform/di/Container.h"

#include <string>

namespace ui {

void DistrictsMenuController::Inject(platform::di::Container& container) { _container = container.weak_from_this(); }

bool DistrictsMenuController::OnDistrictLevelUp(game::districts::DistrictController& district)
{
    auto* progress = district.Progress();
    if (!progress || !progress->CanLevelUp()) return false;
    auto container = _container.lock();
    auto currencies = container ? container->TryResolve<game::currencies::ICurrenciesService>() : nullptr;
    auto money = currencies ? currencies->Money() : nullptr;
    if (!money ||
        !money->SpendAmount(district.model->GetUpgradeCost(), "DISTRICT_LEVEL", "DISTRICT_" + std::to_string(district.Number()), ""))
        return false;
    progress->LevelUp();
    Refresh();
    return true;
}

} // namespace ui

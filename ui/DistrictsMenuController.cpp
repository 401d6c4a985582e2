#include "ui/DistrictsMenuController.h"

#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/MoneyCurrencyController.h"
#include "game/districts/DistrictController.h"

#include <string>

namespace ui {

bool DistrictsMenuController::OnDistrictLevelUp(game::districts::DistrictController& district)
{
    auto* progress = district.Progress();
    if (!progress || !progress->CanLevelUp()) return false;
    auto service = currencies.lock();
    auto money = service ? service->Money() : nullptr;
    if (!money ||
        !money->SpendAmount(district.model->GetUpgradeCost(), "DISTRICT_LEVEL", "DISTRICT_" + std::to_string(district.Number()), ""))
        return false;
    progress->LevelUp();
    Refresh();
    return true;
}

} // namespace ui

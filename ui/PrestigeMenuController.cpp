/*
 * Handles the prestige button: records the level-up figures, levels up, then refreshes.
 */
#include "ui/PrestigeMenuController.h"

#include "game/prestige/IPrestigeService.h"
#include "game/prestige/PrestigePorts.h"
#include "platform/di/Container.h"

namespace ui {

void PrestigeMenuController::Inject(platform::di::Container& container)
{
    MenuController<PrestigeMenu>::Inject(container);
    _container = container.weak_from_this();
}

void PrestigeMenuController::OnPrestigeButtonClick()
{
    auto container = _container.lock();
    // Once the container is gone a press does nothing, not even a refresh.
    if (!container) return;
    // Without this service levelUpData keeps the previous press's figures; the level-up and
    // refresh still go on.
    if (auto data = container->TryResolve<game::IPrestigeLevelUpDataService>())
        levelUpData = data->CalculatePrestigeLevelUpData();
    if (auto prestige = container->TryResolve<game::IPrestigeService>()) prestige->LevelUp();
    Refresh();
}

} // namespace ui

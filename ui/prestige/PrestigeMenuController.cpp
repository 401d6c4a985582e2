/*
 * Turns a click on the prestige button into a level-up. The tab reaches OnPrestigeButtonClick
 * through the listener set in InitializeInternal. The click is checked against progress, level and
 * balance before anything changes, and the services are resolved anew from the container each
 * time.
 */
#include "ui/prestige/PrestigeMenuController.h"

#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/MoneyCurrencyController.h"
#include "game/prestige/IPrestigeService.h"
#include "game/prestige/PrestigePorts.h"
#include "platform/di/Container.h"
#include "ui/FireUISystem.h"
#include "ui/prestige/PrestigeLoadingScreen.h"

namespace ui {

void PrestigeMenuController::Inject(platform::di::Container& container)
{
    MenuController<PrestigeMenu>::Inject(container);
    // Held weakly, so the controller does not keep the container alive; a click after it is gone
    // is ignored.
    _container = container.weak_from_this();
}

void PrestigeMenuController::InitializeInternal()
{
    if (PrestigeMenu* screen = GetMenu()) screen->SetListener(this);
}

void PrestigeMenuController::Refresh()
{
    ++refreshes;
    if (PrestigeMenu* screen = GetMenu()) screen->Refresh();
}

bool PrestigeMenuController::CanStartPrestige(platform::di::Container& container)
{
    auto prestige = container.TryResolve<game::IPrestigeService>();
    if (!prestige || !prestige->CanPrestige()) return false;
    const double cost = prestige->GetLevelUpCost(prestige->Level() + 1);
    // A negative cost means there is no next level, the same sign by which the tab chooses its max
    // tab.
    if (cost < 0.0) return false;
    auto currencies = container.TryResolve<game::currencies::ICurrenciesService>();
    auto money = currencies ? currencies->Money() : nullptr;
    return money && money->CanAffordCurrencyPrice(cost);
}

void PrestigeMenuController::OnPrestigeButtonClick()
{
    auto container = _container.lock();
    if (!container) return;
    // A held button clicks again after the prestige has reset the city; the loading screen is counting
    // the first one's figures by then and must keep them.
    if (!CanStartPrestige(*container)) return;
    // Has to precede LevelUp, which moves the level these figures start from.
    if (auto data = container->TryResolve<game::IPrestigeLevelUpDataService>())
        levelUpData = data->CalculatePrestigeLevelUpData();
    FireUISystem* ui = uiSystem.get();
    if (PrestigeLoadingScreen* screen = ui ? ui->prestigeLoadingScreen.get() : nullptr) screen->SetData(levelUpData);
    if (auto prestige = container->TryResolve<game::IPrestigeService>()) prestige->LevelUp();
    // After the level-up the screen has to show the following level's price, or the max tab.
    Refresh();
}

} // namespace ui

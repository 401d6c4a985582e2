/*
 * Gives parts their bonus and multiplier on top of the shared currency controller. Inject stores
 * the services that Needs lists, and both getters query them afresh on each call. Unlike money,
 * parts have no video bonus in the sum.
 */
#include "game/currencies/PartsCurrencyController.h"

#include "game/managers/IManagerService.h"
#include "game/managers/ManagersService.h"
#include "game/prestige/IPrestigeService.h"
#include "meta/cards/CardBonus.h"
#include "meta/cards/CardIds.h"
#include "meta/cards/ICardsService.h"

namespace game::currencies {

PartsCurrencyController::PartsCurrencyController() : GameCurrencyController(PARTS_TYPE) {}

platform::di::NeedList PartsCurrencyController::Needs()
{
    // Starts from the base list because Inject runs the base's Inject as well.
    platform::di::NeedList needs = GameCurrencyController::Needs();
    needs.push_back(platform::di::Need::Of<IPrestigeService>());
    needs.push_back(platform::di::Need::Of<managers::IManagerService>());
    needs.push_back(platform::di::Need::Of<meta::ICardsService>());
    return needs;
}

void PartsCurrencyController::Inject(platform::di::Container& container)
{
    GameCurrencyController::Inject(container);
    _prestigeService = container.Resolve<IPrestigeService>();
    _managersService = container.Resolve<managers::IManagerService>();
    _cardsService = container.Resolve<meta::ICardsService>();
}

float PartsCurrencyController::GetBonus() const
{
    // A multiplier of 1.2 enters the sum as 0.2, and a missing service as 0.
    float prestige = _prestigeService ? _prestigeService->CurrenciesMultiplier() - 1.0f : 0.0f;
    return prestige + meta::CardBonus(_cardsService.get(), std::string(meta::CardIds::PartsPrinter));
}

float PartsCurrencyController::GetManagerMultiplier() const
{
    float managers =
        _managersService ? _managersService->GetUnlockedManagerBonusByType(managers::ManagersService::PARTS_TYPE) : 0.0f;
    // With a bonus of 0.5 and managers at 1.0 the result is 1.5 * 2.0 = 3.0.
    return (GetBonus() + 1.0f) * (managers + 1.0f);
}

} // namespace game::currencies

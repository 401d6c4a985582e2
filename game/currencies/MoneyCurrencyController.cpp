/*
 * Adds money's own bonuses to the shared currency controller. Inject stores the services that
 * Needs lists, and the two getters query them on each call, so no bonus is cached here. GetBonus
 * yields a sum of fractions, which GetManagerMultiplier turns into a factor before applying the
 * managers' share.
 */
#include "game/currencies/MoneyCurrencyController.h"

#include "game/currencies/CurrencyType.h"
#include "game/managers/IManagerService.h"
#include "game/managers/ManagersService.h"
#include "game/prestige/IPrestigeService.h"
#include "meta/video/IVideoProfitsService.h"
#include "meta/cards/CardBonus.h"
#include "meta/cards/CardIds.h"
#include "meta/cards/ICardsService.h"

namespace game::currencies {

MoneyCurrencyController::MoneyCurrencyController() : GameCurrencyController(CurrencyType::MONEY_TYPE) {}

platform::di::NeedList MoneyCurrencyController::Needs()
{
    platform::di::NeedList needs = GameCurrencyController::Needs();
    needs.push_back(platform::di::Need::Of<IPrestigeService>());
    needs.push_back(platform::di::Need::Of<meta::video::Secondary::IVideoProfitsService>());
    needs.push_back(platform::di::Need::Of<managers::IManagerService>());
    needs.push_back(platform::di::Need::Of<meta::ICardsService>());
    return needs;
}

void MoneyCurrencyController::Inject(platform::di::Container& container)
{
    GameCurrencyController::Inject(container);
    _prestigeService = container.Resolve<IPrestigeService>();
    _videoProfitsService = container.Resolve<meta::video::Secondary::IVideoProfitsService>();
    _managersService = container.Resolve<managers::IManagerService>();
    _cardsService = container.Resolve<meta::ICardsService>();
}

float MoneyCurrencyController::GetBonus() const
{
    // CurrenciesMultiplier is a factor while the other terms are fractions, so 1 comes off before
    // summing: 1.5 counts as 0.5, and a missing service as 0.
    float prestige = _prestigeService ? _prestigeService->CurrenciesMultiplier() - 1.0f : 0.0f;
    float video = _videoProfitsService ? _videoProfitsService->GetProfitsBonus() : 0.0f;
    return prestige + video + meta::CardBonus(_cardsService.get(), std::string(meta::CardIds::MoneyPrinter));
}

float MoneyCurrencyController::GetManagerMultiplier() const
{
    float managers =
        _managersService ? _managersService->GetUnlockedManagerBonusByType(managers::ManagersService::PROFITS_TYPE) : 0.0f;
    // Managers multiply the other bonuses instead of joining their sum: a bonus of 1.0 with
    // managers at 0.5 gives 2.0 * 1.5 = 3.0, not 2.5.
    return (GetBonus() + 1.0f) * (managers + 1.0f);
}

} // namespace game::currencies

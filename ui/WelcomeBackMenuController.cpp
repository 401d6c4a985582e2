/*
 * Holds the result of the player's time away until it is paid, once, by one of two routes. SetData
 * stores the result and its figures; then either ApplyResult hands it to the applier without the
 * screen, or Continue credits the income times a multiplier and closes the screen. Both routes
 * clear the stored result, so whichever runs second pays nothing.
 */
#include "ui/WelcomeBackMenuController.h"

#include "game/away/AwayService.h"
#include "game/away/AwaySimulators.h"
#include "game/currencies/IResourcesEffectsService.h"
#include "kernel/fsm/IFsm.h"
#include "meta/FireTutorialsHelper.h"
#include "platform/di/Container.h"
#include "ui/FireUISystem.h"
#include "ui/ShopMenu.h"

namespace ui {

using platform::di::Need;

platform::di::NeedList WelcomeBackMenuController::Needs()
{
    platform::di::NeedList needs = MenuController<WelcomeBackMenu>::Needs();
    for (Need need : {Need::Of<game::AwayApplierService>(), Need::Of<game::IAwayService>(),
                      Need::Optional<game::currencies::IResourcesEffectsService>(),
                      Need::Optional<meta::FireTutorialsHelper>()})
        needs.push_back(std::move(need));
    return needs;
}

void WelcomeBackMenuController::Inject(platform::di::Container& container)
{
    MenuController<WelcomeBackMenu>::Inject(container);
    _applier = container.Resolve<game::AwayApplierService>();
    _awayService = container.Resolve<game::IAwayService>();
    _effects = container.TryResolve<game::currencies::IResourcesEffectsService>();
    _tutorialsHelper = container.TryResolve<meta::FireTutorialsHelper>();
}

void WelcomeBackMenuController::SetData(std::shared_ptr<game::IAwaySimulationResult> result)
{
    _result = std::move(result);
    // A null result clears the pending one but leaves the earlier figures as they were; the
    // payment routes test the result, not the figures.
    if (!_result) return;
    _income = _result->MoneyBalance();
    _timeAway = _result->GameTimeElapsed();
    // Needs the service from Inject, so SetData must come after it.
    _limit = _awayService->CalculateTimeAwayLimit();
    _fires = _result->GetAmountDelta("FIRES_EXTINGUISED");
}

void WelcomeBackMenuController::ApplyResult()
{
    if (!_result) return;
    // Paid once: a later entry on the same services finds nothing left to pay.
    auto result = std::move(_result);
    _result.reset();
    _applier->Apply(_income, result);
}

void WelcomeBackMenuController::InitializeInternal()
{
    if (WelcomeBackMenu* screen = GetMenu()) screen->SetListener(this);
}

// Without a screen the recorded flag alone answers; with one, the screen must also be visible.
bool WelcomeBackMenuController::IsShown() const
{
    const WelcomeBackMenu* screen = GetMenu();
    if (!screen) return _shown;
    return _shown && screen->IsVisible();
}

void WelcomeBackMenuController::Continue(int multiplier)
{
    _shown = false;
    if (_result) {
        _result.reset();
        // An income of 150 with multiplier 2 credits 300; a zero or negative amount credits
        // nothing.
        const double amount = _income * multiplier;
        if (amount > 0 && _effects)
            _effects->AddCurrencyAnimated(game::currencies::ResourceFx::eResourceType::MONEY, amount, {0.0f, 0.0f}, "");
    }
    // The shop opened from this screen closes back to the main screen again.
    if (WelcomeBackMenu* screen = GetMenu())
        if (ShopMenu* shop = screen->Shop()) shop->ResetCloseFSMEvent();
    // Sent after the payment and the shop's reset, so the flow moves on with both already settled.
    if (kernel::IFsm* flow = uiSystem ? uiSystem->UiFlow() : nullptr) flow->SendEvent("CLOSE_BUTTON_CLICKED");
    if (_tutorialsHelper) _tutorialsHelper->TryStartTutorial(_tutorialsHelper->tutorialsToStartOnGameFlow);
}

} // namespace ui

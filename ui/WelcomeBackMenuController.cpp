#include "ui/WelcomeBackMenuController.h"

#include "game/away/AwayService.h"
#include "game/away/AwaySimulators.h"
#include "game/currencies/IResourcesEffectsService.h"
#include "kernel/fsm/IFsm.h"
#include "meta/FireTutorialsHelper.h"
#include "platform/di/Container.h"
#include "ui/FireUISystem.h"

namespace ui {

using platform::di::Need;

platform::di::NeedList WelcomeBackMenuController::Needs()
{
    return {Need::Of<game::AwayApplierService>(), Need::Of<game::IAwayService>(),
            Need::Optional<game::currencies::IResourcesEffectsService>(), Need::Optional<FireUISystem>(),
            Need::Optional<meta::FireTutorialsHelper>()};
}

void WelcomeBackMenuController::Inject(platform::di::Container& container)
{
    _applier = container.Resolve<game::AwayApplierService>();
    _awayService = container.Resolve<game::IAwayService>();
    _effects = container.TryResolve<game::currencies::IResourcesEffectsService>();
    _uiSystem = container.TryResolve<FireUISystem>();
    _tutorialsHelper = container.TryResolve<meta::FireTutorialsHelper>();
}

void WelcomeBackMenuController::SetData(std::shared_ptr<game::IAwaySimulationResult> result)
{
    _result = std::move(result);
    if (!_result) return;
    _income = _result->MoneyBalance();
    _timeAway = _result->GameTimeElapsed();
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

void WelcomeBackMenuController::ShowMenu() { _shown = true; }

void WelcomeBackMenuController::Continue(int multiplier)
{
    _shown = false;
    if (_result) {
        _result.reset();
        const double amount = _income * multiplier;
        if (amount > 0 && _effects)
            _effects->AddCurrencyAnimated(game::currencies::ResourceFx::eResourceType::MONEY, amount, {0.0f, 0.0f}, "");
    }
    if (_uiSystem && _uiSystem->uiFlow) _uiSystem->uiFlow->SendEvent("CLOSE_BUTTON_CLICKED");
    if (_tutorialsHelper) _tutorialsHelper->TryStartTutorial(_tutorialsHelper->tutorialsToStartOnGameFlow);
}

} // namespace ui

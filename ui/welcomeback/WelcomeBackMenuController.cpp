/*
 * Keeps one time-away result and settles its income through one of three routes: Continue credits
 * it, ApplyResult hands it to the applier without the screen, and PayUnpaid pays a part while the
 * result stays. All three share _paid and pay only Income() minus that amount, so what was paid
 * earlier is not paid again. Income() follows the screen once it is filled, which is how a
 * multiplier chosen there reaches the payment. SetData starts a new count and must come before any
 * of them.
 */
#include "ui/welcomeback/WelcomeBackMenuController.h"

#include "game/away/AwayService.h"
#include "game/away/AwaySimulators.h"
#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/MoneyCurrencyController.h"
#include "game/currencies/IResourcesEffectsService.h"
#include "game/models/StatisticConstants.h"
#include "kernel/fsm/IFsm.h"
#include "meta/FireTutorialsHelper.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "ui/FireUISystem.h"

namespace ui {

using platform::di::Need;

platform::di::NeedList WelcomeBackMenuController::Needs()
{
    platform::di::NeedList needs = MenuController<WelcomeBackMenu>::Needs();
    for (Need need : {Need::Of<game::AwayApplierService>(), Need::Of<game::IAwayService>(),
                      Need::Optional<game::currencies::IResourcesEffectsService>(),
                      Need::Optional<game::currencies::ICurrenciesService>(),
                      Need::Optional<meta::FireTutorialsHelper>()})
        needs.push_back(std::move(need));
    return needs;
}

void WelcomeBackMenuController::Inject(platform::di::Container& container)
{
    MenuController<WelcomeBackMenu>::Inject(container);
    // The two away services are required and are later used without a null check; the three
    // resolved with TryResolve may be null and are tested before each use.
    _awayApplierService = container.Resolve<game::AwayApplierService>();
    _awayService = container.Resolve<game::IAwayService>();
    _effectsService = container.TryResolve<game::currencies::IResourcesEffectsService>();
    _currencies = container.TryResolve<game::currencies::ICurrenciesService>();
    _tutorialsHelper = container.TryResolve<meta::FireTutorialsHelper>();
}

void WelcomeBackMenuController::SetData(std::shared_ptr<game::IAwaySimulationResult> result)
{
    _simulationResult = std::move(result);
    _screenFilled = false;
    _paid = 0.0;
    // With a null result the stored income, times and fires keep their former values, but the
    // paying methods test the result first and so pay none of it.
    if (!_simulationResult) return;
    _income = _simulationResult->MoneyBalance();
    _timeAway = _simulationResult->GameTimeElapsed();
    _limit = _awayService->CalculateTimeAwayLimit();
    _fires = _simulationResult->GetAmountDelta(game::StatisticConstants::GlobalFiresDown);
    if (WelcomeBackMenu* screen = GetMenu()) {
        screen->SetData(_simulationResult);
        _screenFilled = true;
    }
}

double WelcomeBackMenuController::Income() const
{
    const WelcomeBackMenu* screen = GetMenu();
    // Until the screen is filled with this result its amount may belong to an earlier one, so the
    // stored income is used instead.
    return screen && _screenFilled ? screen->IncomeAmount : _income;
}

void WelcomeBackMenuController::ApplyResult()
{
    if (!_simulationResult) return;
    // Paid once: a later entry on the same services finds nothing left to pay.
    auto result = std::move(_simulationResult);
    _simulationResult.reset();
    // Income() does not depend on the stored result, so it is still valid after the move. Apply is
    // called even when nothing is left to pay, unlike in PayUnpaid, and still receives the result.
    _awayApplierService->Apply(Income() - _paid, std::move(result));
}

void WelcomeBackMenuController::PayUnpaid()
{
    if (!_simulationResult) return;
    // With an income of 100 the first call pays 100. If a video then doubles it to 200, the next
    // call pays the other 100, and a further call finds 0 and stops.
    const double unpaid = Income() - _paid;
    if (unpaid <= 0) return;
    _awayApplierService->Apply(unpaid, _simulationResult);
    _paid += unpaid;
}

void WelcomeBackMenuController::InitializeInternal()
{
    if (WelcomeBackMenu* screen = GetMenu()) screen->SetListener(this);
}

void WelcomeBackMenuController::PreShow()
{
    _shown = true;
    // A result stored before the screen existed is given to it now; a show after the shop keeps the
    // screen as the player left it.
    if (WelcomeBackMenu* screen = GetMenu(); screen && _simulationResult && !_screenFilled) {
        screen->SetData(_simulationResult);
        _screenFilled = true;
    }
}

bool WelcomeBackMenuController::IsShown() const
{
    const WelcomeBackMenu* screen = GetMenu();
    if (!screen) return _shown;
    // The flag alone is not enough, since the screen can be hidden without Continue having been
    // pressed.
    return _shown && screen->IsVisible();
}

void WelcomeBackMenuController::OnContinueButtonClicked(ButtonBase& button)
{
    glm::vec2 from(0.0f);
    // A button without a game object leaves the start point at (0, 0).
    if (auto* object = button.gameObject()) from = glm::vec2(object->transform()->position());
    _shown = false;
    if (_simulationResult) {
        // Worked out before _paid is zeroed; the other way round, parts already paid before a save
        // would be credited again.
        const double unpaid = Income() - _paid;
        // Forgotten before the credit, so a second Continue finds no result and pays nothing.
        _simulationResult.reset();
        _paid = 0.0;
        Credit(unpaid, from);
    }
    // Tried on each Continue, even when there was no result to pay.
    if (_tutorialsHelper) _tutorialsHelper->TryStartAnyTutorial();
}

void WelcomeBackMenuController::Continue()
{
    WelcomeBackMenu* screen = GetMenu();
    if (ButtonBase* button = screen ? screen->_continueButton.get() : nullptr) {
        // The screen's own path: the close event, this controller, the shop's close event back.
        button->onClick.Invoke();
        return;
    }
    // No screen (a headless composition): the flow still hears the close.
    if (kernel::IFsm* flow = uiSystem ? uiSystem->UiFlow() : nullptr) flow->SendEvent(FireMenu::BASE_FSM_CLOSE_EVENT);
    ButtonBase none;
    OnContinueButtonClicked(none);
}

void WelcomeBackMenuController::Credit(double amount, glm::vec2 from)
{
    // Nothing flies when a save before has paid it all.
    if (amount <= 0) return;
    // Only one branch runs: the animated route is preferred, and the direct addition serves when
    // there is no effects service, so the amount is not added twice.
    if (_effectsService) {
        _effectsService->AddCurrencyAnimated(game::currencies::ResourceFx::eResourceType::MONEY, amount, from, "");
    } else if (auto money = _currencies ? _currencies->Money() : nullptr) {
        money->AddAmount(amount, "", "", "");
    } else {
        platform::engine::Log::Error("#UI# WelcomeBackMenuController has no money to credit the time away to.");
    }
}

} // namespace ui

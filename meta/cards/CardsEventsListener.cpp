/*
 * Turns the outcome of a pack opening into UI steps. Both handlers build a closure for the screen
 * to show and run it once the loading popup has hidden, or at once if there is no such popup. The
 * UI system is an optional dependency, and without it both outcomes pass with no visible effect.
 */
#include "meta/cards/CardsEventsListener.h"

#include "platform/di/Container.h"
#include "platform/engine/Log.h"
#include "ui/FireHeader.h"
#include "ui/FireUISystem.h"
#include "ui/cards/GachaPrizesMenuController.h"
#include "ui/popups/ErrorPopupController.h"
#include "ui/popups/LoadingPopupController.h"
#include "kernel/fsm/IFsm.h"

namespace meta {

using platform::di::Need;

platform::di::NeedList CardsEventsListener::Needs() { return {Need::Optional<ui::FireUISystem>()}; }

void CardsEventsListener::Inject(platform::di::Container& container) { _uiSystem = container.TryResolve<ui::FireUISystem>(); }

void CardsEventsListener::OnCardPackOpeningPreparationFinished(const CardPackOpeningResult& result)
{
    std::shared_ptr<ui::FireUISystem> uiSystem = _uiSystem;
    if (!uiSystem) return;
    if (ui::FireHeader* header = uiSystem->Header()) header->RefreshGems();
    // The closure may run after this call has returned, when the caller's result can be gone, so
    // it holds its own copy.
    auto shown = std::make_shared<CardPackOpeningResult>(result);
    auto showPrizes = [uiSystem, shown] {
        // The prize screen's controller is the interface root's, so it is taken when the popup is down.
        if (uiSystem->gachaPrizesMenuController) uiSystem->gachaPrizesMenuController->SetData(*shown);
        // The event follows SetData so that the prizes are already in the controller when the flow
        // reacts.
        if (kernel::IFsm* flow = uiSystem->UiFlow()) flow->SendEvent("SHOW_GACHA_PRIZES_MENU");
    };
    if (!uiSystem->loadingPopupController) {
        showPrizes();
        return;
    }
    uiSystem->loadingPopupController->HideMenu().AppendCallback(showPrizes);
}

void CardsEventsListener::OnCardPackOpeningPreparationFailed(const CardPackOpeningResult&)
{
    std::shared_ptr<ui::FireUISystem> uiSystem = _uiSystem;
    if (!uiSystem) return;
    // Capturing the pointer by value keeps the UI system alive until the hide callback has run.
    auto showError = [uiSystem] {
        if (uiSystem->errorPopupController) uiSystem->errorPopupController->Show(nullptr);
    };
    if (!uiSystem->loadingPopupController) {
        showError();
        return;
    }
    uiSystem->loadingPopupController->HideMenu().AppendCallback(showError);
}

} // namespace meta

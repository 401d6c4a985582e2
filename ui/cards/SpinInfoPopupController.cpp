/*
 * Connects the pack popup to the cards service by chaining callbacks: hide the popup, show the
 * loading popup, then open the pack. Each step starts from the previous one's callback, so the
 * lambdas carry everything they need by value.
 */
#include "ui/cards/SpinInfoPopupController.h"

#include "meta/cards/ICardsService.h"
#include "platform/di/Container.h"
#include "ui/FireUISystem.h"
#include "ui/popups/LoadingPopupController.h"

namespace ui {

using platform::di::Need;

platform::di::NeedList SpinInfoPopupController::Needs()
{
    platform::di::NeedList needs = MenuController<SpinInfoPopup>::Needs();
    needs.push_back(Need::Optional<meta::ICardsService>());
    return needs;
}

void SpinInfoPopupController::Inject(platform::di::Container& container)
{
    MenuController<SpinInfoPopup>::Inject(container);
    _cardsService = container.TryResolve<meta::ICardsService>();
}

void SpinInfoPopupController::InitializeInternal()
{
    if (auto* popup = GetMenu()) popup->SetListener(this);
}

void SpinInfoPopupController::ShowMenu(const meta::FireGachaSpinStaticModel& spin)
{
    // The popup is filled before it is shown, so it never appears with the previous pack's
    // contents.
    if (auto* popup = GetMenu()) popup->SetData(spin);
    ShowMenu();
}

void SpinInfoPopupController::LaunchSpin(const meta::FireGachaSpinStaticModel& spin)
{
    const std::weak_ptr<meta::ICardsService> cards = _cardsService;
    // The id is copied because the argument refers to the popup's stored pack, which another
    // SetData may overwrite before the callbacks run.
    const std::string spinId = spin.id;
    auto openPack = [cards, spinId] {
        // Locked only when the opening starts; if the service has gone by then, nothing is opened.
        if (auto service = cards.lock()) (void)service->OpenCardsPackAsync(spinId);
    };
    auto showLoading = [root = uiSystem, openPack] {
        FireUISystem* ui = root.get();
        if (ui && ui->loadingPopupController) ui->loadingPopupController->ShowMenu({}, {}, openPack);
        else openPack();
    };
    HideMenu().AppendCallback(showLoading);
}

} // namespace ui

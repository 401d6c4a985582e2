/*
 * Shows the error popup and, once it has hidden, runs the stored callback and opens the questions
 * page if the help button was pressed. The button handlers only start the hide; the follow-up work
 * waits for PostHide, with _openHelpOnHidden carrying the choice across.
 */
#include "ui/popups/ErrorPopupController.h"

#include "platform/engine/Log.h"
#include "server/support/IHelpProviderService.h"

namespace ui {

platform::di::NeedList ErrorPopupController::Needs()
{
    platform::di::NeedList needs = MenuController<ErrorPopup>::Needs();
    // Optional, so the popup still shows and closes without a help system; only the questions page
    // is lost, with an error logged.
    needs.push_back(platform::di::Need::Optional<server::support::IHelpSystem>());
    return needs;
}

void ErrorPopupController::Inject(platform::di::Container& container)
{
    MenuController<ErrorPopup>::Inject(container);
    _helpSystem = container.TryResolve<server::support::IHelpSystem>();
}

void ErrorPopupController::InitializeInternal()
{
    if (ErrorPopup* popup = GetMenu()) {
        popup->SetListener(this);
        popup->SetCloseFSMEvent("POPUP_CLOSE_BUTTON_CLICKED");
    }
}

void ErrorPopupController::Show(std::function<void()> onClosedCallback)
{
    onClosed = std::move(onClosedCallback);
    _openHelpOnHidden = false;
    ShowMenu();
}

void ErrorPopupController::OnOkButtonClick() { HideMenu(); }

void ErrorPopupController::OnContactButtonClicked()
{
    _openHelpOnHidden = true;
    HideMenu();
}

void ErrorPopupController::PostHide() { OnPopupClosed(); }

void ErrorPopupController::OnPopupClosed()
{
    // Read and cleared before the callback runs, so one press opens the page once.
    const bool openHelp = _openHelpOnHidden;
    _openHelpOnHidden = false;
    if (onClosed) onClosed();
    if (!openHelp) return;
    if (_helpSystem) _helpSystem->ShowFAQS();
    else platform::engine::Log::Error("#UI# The error popup has no help system; the questions page cannot open.");
}

} // namespace ui

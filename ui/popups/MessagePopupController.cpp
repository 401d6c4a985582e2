/*
 * Shows the message popup and keeps one callback for its closing: the OK click only starts the
 * hide, and PostHide leads to OnPopupClosed, which runs it.
 */
#include "ui/popups/MessagePopupController.h"

namespace ui {

void MessagePopupController::InitializeInternal()
{
    if (MessagePopup* popup = GetMenu()) {
        popup->SetListener(this);
        popup->SetCloseFSMEvent("POPUP_CLOSE_BUTTON_CLICKED");
    }
}

void MessagePopupController::Show(std::function<void()> onClosedCallback)
{
    onClosed = std::move(onClosedCallback);
    ShowMenu();
}

void MessagePopupController::OnOkButtonClick() { HideMenu(); }

void MessagePopupController::OnPopupClosed()
{
    if (onClosed) onClosed();
}

} // namespace ui

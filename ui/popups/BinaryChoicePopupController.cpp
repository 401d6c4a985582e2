/*
 * Opens a two-way question popup and runs the callback of the pressed button after the popup has
 * hidden. ShowMenu writes the texts and stores both callbacks before it starts the base show. The
 * click handlers pass the matching callback to HideThen, which appends it to the end of the hide
 * sequence.
 */
#include "ui/popups/BinaryChoicePopupController.h"

#include "ui/framework/LocalizedText.h"

namespace ui {

void BinaryChoicePopupController::InitializeInternal()
{
    if (BinaryChoicePopup* popup = GetMenu()) {
        popup->SetListener(this);
        popup->SetCloseFSMEvent("POPUP_CLOSE_BUTTON_CLICKED");
    }
}

platform::tween::Sequence BinaryChoicePopupController::ShowMenu(const std::string& titleText, const std::string& messageText,
                                                                std::function<void()> onConfirmCallback,
                                                                std::function<void()> onCancelCallback,
                                                                bool showCancelButton)
{
    const std::string title = titleText.empty() ? LocalizedText("UI_WARNING_LIGHT", "UI") : titleText;
    const std::string confirm = LocalizedText(showCancelButton ? "UI_YES" : "UI_ACCEPT", "UI");
    if (BinaryChoicePopup* popup = GetMenu()) popup->SetTexts(title, messageText, confirm, showCancelButton);
    // Both are replaced on each call, so leaving one out clears the callback left by an earlier
    // question.
    _onConfirmCallback = std::move(onConfirmCallback);
    _onCancelCallback = std::move(onCancelCallback);
    return MenuControllerBase::ShowMenu();
}

// An empty callback appends nothing, and the popup then just hides.
void BinaryChoicePopupController::HideThen(const std::function<void()>& callback)
{
    platform::tween::Sequence hide = HideMenu();
    // Copied now: a callback that shows the popup again replaces the stored ones.
    if (callback) hide.AppendCallback(callback);
}

void BinaryChoicePopupController::OnConfirmButtonClicked() { HideThen(_onConfirmCallback); }

void BinaryChoicePopupController::OnCancelButtonClicked() { HideThen(_onCancelCallback); }

} // namespace ui

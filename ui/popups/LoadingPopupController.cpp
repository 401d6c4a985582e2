/*
 * Replaces empty texts with localized defaults, writes them before the show starts, and appends
 * OnOpen to the end of the show sequence.
 */
#include "ui/popups/LoadingPopupController.h"

#include "ui/framework/LocalizedText.h"

namespace ui {

platform::tween::Sequence LoadingPopupController::ShowMenu(const std::string& titleText, const std::string& descText,
                                                           std::function<void()> OnOpen)
{
    const std::string title = titleText.empty() ? LocalizedText("UI_LOADING", "UI") : titleText;
    const std::string description = descText.empty() ? LocalizedText("UI_WAITING_SERVER_TITLE", "UI") : descText;
    if (LoadingPopup* popup = GetMenu()) popup->SetTexts(title, description);
    platform::tween::Sequence show = MenuControllerBase::ShowMenu();
    // Appended before the sequence is returned, so whatever the caller appends comes after OnOpen.
    if (OnOpen) show.AppendCallback(std::move(OnOpen));
    return show;
}

} // namespace ui

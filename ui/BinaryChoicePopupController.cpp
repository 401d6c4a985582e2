/*
 * Keeps every popup shown in a list and routes the player's answer to the newest entry. ShowMenu
 * appends and opens; Confirm or Cancel closes and runs the matching callback. One answer is
 * accepted per show, since both do nothing until ShowMenu opens again.
 */
#include "ui/BinaryChoicePopupController.h"

#include "platform/localization/Localization.h"

namespace ui {

namespace {
std::string Text(const std::string& key, const std::string& sheet)
{
    // Without a localization service the key itself becomes the text.
    auto* texts = platform::localization::Localization::Shared();
    return texts ? texts->Get(key, sheet) : key;
}
} // namespace

void BinaryChoicePopupController::ShowMenu(const std::string& titleText, const std::string& messageText,
                                           std::function<void()> onConfirmCallback,
                                           std::function<void()> onCancelCallback, bool showCancelButton)
{
    Shown s;
    s.title = titleText.empty() ? Text("UI_WARNING_LIGHT", "UI") : titleText;
    s.message = messageText;
    s.showCancelButton = showCancelButton;
    s.onConfirm = std::move(onConfirmCallback);
    s.onCancel = std::move(onCancelCallback);
    shown.push_back(std::move(s));
    open_ = true;
}

void BinaryChoicePopupController::Confirm()
{
    if (!open_ || shown.empty()) return;
    // Closed before the callback runs, so IsOpen() is already false inside it.
    open_ = false;
    if (shown.back().onConfirm) shown.back().onConfirm();
}

void BinaryChoicePopupController::Cancel()
{
    if (!open_ || shown.empty()) return;
    open_ = false;
    if (shown.back().onCancel) shown.back().onCancel();
}

} // namespace ui

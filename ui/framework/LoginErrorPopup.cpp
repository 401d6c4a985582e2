/*
 * Fills the login error popup and builds its show and hide sequences, which are free functions so
 * that other popups can use them. SetData picks and writes the texts; ShowInternal and
 * HideInternal pass the popup's own canvas group and its content area to the free functions, where
 * either may be null.
 */
#include "ui/framework/LoginErrorPopup.h"

#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "server/calls/ErrorCodes.h"
#include "ui/framework/LocalizedText.h"
#include "ui/framework/UIAnimations.h"

#include <string>

namespace ui {

namespace {
constexpr float kPopupDuration = 0.2f;
constexpr float kPopupBounciness = 1.7f;
} // namespace

void LoginErrorPopup::SetData(std::int32_t errorCode)
{
    const char* messageKey = errorCode == server::ErrorCodes::ProxyError ? "UI_PROXY_ERROR" : "UI_LOGIN_ERROR_MESSAGE";
    if (auto* label = errorMessageLabel.get()) label->text = LocalizedText(messageKey, "UI");
    // The format text takes the number at its {0}: "Code {0}" with 42 gives "Code 42".
    if (auto* label = errorCodeLabel.get())
        label->text = FormatOne(LocalizedText("UI_LOGIN_ERROR_FORMAT", "UI"), std::to_string(errorCode));
}

platform::tween::Sequence LoginErrorPopup::ShowInternal() { return PopupShowSequence(canvasGroup(), contentArea.get()); }
platform::tween::Sequence LoginErrorPopup::HideInternal() { return PopupHideSequence(canvasGroup(), contentArea.get()); }

platform::tween::Sequence PopupShowSequence(platform::ui::CanvasGroup* popup, platform::ui::CanvasGroup* content)
{
    auto sequence = platform::tween::TweenManager::Current().NewSequence();
    if (popup) sequence.Append(UIAnimations::FadeIn(*popup, kPopupDuration));
    // Join starts the bounce together with the fade, so both fit in 0.2 seconds; with no popup
    // group it is simply the first tween.
    if (content) sequence.Join(UIAnimations::BouncyScaleIn(*content, kPopupBounciness, kPopupDuration));
    return sequence;
}

platform::tween::Sequence PopupHideSequence(platform::ui::CanvasGroup* popup, platform::ui::CanvasGroup* content)
{
    auto sequence = platform::tween::TweenManager::Current().NewSequence();
    if (popup) sequence.Append(UIAnimations::FadeOut(*popup, kPopupDuration));
    if (content) sequence.Join(UIAnimations::BouncyScaleOut(*content, kPopupBounciness, kPopupDuration));
    return sequence;
}

} // namespace ui

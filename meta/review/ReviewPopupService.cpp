/*
 * Puts the review question on screen by passing localized texts and the caller's two callbacks to
 * the interface's two-choice popup.
 */
#include "meta/review/ReviewPopupService.h"

#include "platform/di/Container.h"
#include "platform/engine/Log.h"
#include "platform/localization/Localization.h"
#include "ui/popups/BinaryChoicePopupController.h"
#include "ui/FireUISystem.h"

namespace meta {

platform::di::NeedList ReviewPopupService::Needs() { return {platform::di::Need::Optional<ui::FireUISystem>()}; }

void ReviewPopupService::Inject(platform::di::Container& container) { _uiSystem = container.TryResolve<ui::FireUISystem>(); }

void ReviewPopupService::ShowPopup(std::function<void()> onAccepted, std::function<void()> onRejected)
{
    auto popup = _uiSystem ? _uiSystem->binaryChoicePopupController : nullptr;
    // Covers both a missing interface system and one without this popup. Neither callback runs
    // then, so the caller hears no acceptance and no rejection.
    if (!popup) {
        platform::engine::Log::Error("#Review# no two-choice popup to ask with; the request is dropped");
        return;
    }
    auto* texts = platform::localization::Localization::Shared();
    // Without a localization the key itself becomes the title, so the popup still opens; the
    // message below falls back the same way.
    const std::string title = texts ? texts->Get("UI_REVIEW_TITLE", "UI") : "UI_REVIEW_TITLE";
    const std::string message = texts ? texts->Get("UI_REVIEW_DESCRIPTION_1", "UI") : "UI_REVIEW_DESCRIPTION_1";
    popup->ShowMenu(title, message, std::move(onAccepted), std::move(onRejected), true);
}

} // namespace meta

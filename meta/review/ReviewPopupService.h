/*
 * Adapts the interface's popup to the port through which the review service asks its question, and
 * supplies a listener that ignores both answers.
 */
#pragma once

#include "meta/review/ReviewPorts.h"
#include "platform/di/IInjectable.h"

#include <memory>

namespace ui {
class FireUISystem;
}

namespace meta {

// The question is the interface's two-choice popup, with its cancel button.
class ReviewPopupService final : public review::Secondary::IReviewPopupService, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void ShowPopup(std::function<void()> onAccepted, std::function<void()> onRejected) override;
    void HidePopup() override {}

private:
    // Null when the container has no interface system, as the need is optional; ShowPopup checks
    // it on each call.
    std::shared_ptr<ui::FireUISystem> _uiSystem;
};

// Does nothing on either answer: ReviewService itself stores an acceptance and opens the store
// page.
class ReviewPopupEventsListener final : public review::Secondary::IReviewPopupEventsListener {
public:
    void OnReviewAccepted() override {}
    void OnReviewRejected() override {}
};

} // namespace meta

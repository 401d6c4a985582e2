/*
 * Declares the review feature's two outward interfaces, one to ask the player and one to hear the
 * answer.
 */
#pragma once

#include <functional>

namespace meta::review::Secondary {

// Shows the question to the player.
class IReviewPopupService {
public:
    virtual ~IReviewPopupService() = default;
    // An implementation may run neither callback, as when it has no popup to show.
    virtual void ShowPopup(std::function<void()> onAccepted, std::function<void()> onRejected) = 0;
    virtual void HidePopup() = 0;
};

class IReviewPopupEventsListener {
public:
    virtual ~IReviewPopupEventsListener() = default;
    virtual void OnReviewAccepted() = 0;
    virtual void OnReviewRejected() = 0;
};

} // namespace meta::review::Secondary

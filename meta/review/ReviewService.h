#pragma once

#include "meta/IReviewService.h"
#include "meta/review/ReviewPorts.h"
#include "platform/di/IInjectable.h"

#include <memory>

namespace kernel {
class GameSettings;
}
namespace server {
class UserModel;
}

namespace meta::tutorials::Primary {
class ITutorialsService;
}

namespace meta {


// Asks once for a store review: an accepted prompt opens the store page and is remembered for good, a
// rejected one asks again next time.
class ReviewService final : public IReviewService,
                            public platform::di::IInjectable,
                            public std::enable_shared_from_this<ReviewService> {
public:
    static constexpr const char* HAS_REVIEWED_KEY = "HasReviewedTheGame";

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void AskForReview() override;
    bool HasReviewed() const { return _hasReviewed; }

private:
    void Load();
    void OnAccepted();

    std::shared_ptr<tutorials::Primary::ITutorialsService> _tutorialService;
    std::shared_ptr<kernel::GameSettings> _gameSettings;
    std::shared_ptr<server::UserModel> _userModel;
    std::shared_ptr<review::Secondary::IReviewPopupService> reviewPopupService;
    std::shared_ptr<review::Secondary::IReviewPopupEventsListener> _listener;
    bool _hasReviewed = false;
};

} // namespace meta

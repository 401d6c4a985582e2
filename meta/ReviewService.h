#pragma once

#include "meta/IReviewService.h"

namespace meta {

// No store is reached in this build: each request is counted (and logged) so the game's callers can be
// read back.
class ReviewService final : public IReviewService {
public:
    void AskForReview() override;
    int RequestCount() const { return _requests; }

private:
    int _requests = 0;
};

} // namespace meta

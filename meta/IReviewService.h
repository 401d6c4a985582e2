#pragma once

namespace meta {

// Asks the player to review the game in the store.
class IReviewService {
public:
    virtual ~IReviewService() = default;
    virtual void AskForReview() = 0;
};

} // namespace meta

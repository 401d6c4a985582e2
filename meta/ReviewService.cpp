/*
 * Counts a review request, then logs it; nothing else happens.
 */
#include "meta/ReviewService.h"

#include "platform/engine/Log.h"

namespace meta {

void ReviewService::AskForReview()
{
    ++_requests;
    platform::engine::Log::Info("#Review# Review requested");
}

} // namespace meta

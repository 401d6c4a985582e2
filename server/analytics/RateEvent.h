/*
 * Carries one rating as a value fixed at construction, with both content labels preset to the same
 * text. Since both constructor arguments are floats, a swapped pair still compiles: 4 out of 5 is
 * RateEvent(5, 4).
 */
#pragma once

#include "server/analytics/IEvent.h"

#include <string>

namespace server::analytics {

// The player rated the app. The maximum rating comes first.
class RateEvent : public IEvent {
public:
    RateEvent(float maxRatingValue, float ratingValue) : _ratingValue(ratingValue), _maxRatingValue(maxRatingValue) {}

    const std::string& contentId() const { return _contentId; }
    const std::string& contentType() const { return _contentType; }
    float ratingValue() const { return _ratingValue; }
    float maxRatingValue() const { return _maxRatingValue; }

private:
    std::string _contentId = "APP_RATE";
    std::string _contentType = "APP_RATE";
    float _ratingValue;
    float _maxRatingValue;
};

} // namespace server::analytics

#pragma once

#include "server/analytics/IEvent.h"

#include <string>

namespace server::analytics {

// Routes analytics records to the outside analytics services. Operations in slot order.
class IAnalyticsProvider {
public:
    virtual ~IAnalyticsProvider() = default;
    virtual void Initialize() = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetCurrencyCode(const std::string& currencyCode) = 0;
    virtual void Resume() = 0;
    // True when sent (also true while analytics are off).
    virtual bool SendEvent(const IEvent& analyticsEvent) = 0;

    // A record that may be missing (null). A missing one goes to SendMissingEvent.
    bool SendEvent(const IEvent* analyticsEvent)
    {
        return analyticsEvent != nullptr ? SendEvent(*analyticsEvent) : SendMissingEvent();
    }

protected:
    // The answer to a missing record; providers that look at nothing answer true.
    virtual bool SendMissingEvent() { return true; }
};

} // namespace server::analytics

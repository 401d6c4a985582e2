#pragma once

#include "server/analytics/RecordingAnalyticsAdapter.h"

#include <memory>

namespace platform::sdk {
class SocialAppEventsClient;
}

namespace server::analytics {

class AnalyticsSettings;

// The social network's app-events adapter: registration, tutorial, rating and achievement events.
// While analytics are off, or for a missing record, it sends nothing and answers true.
class FacebookAnalyticsProvider final : public RecordingAnalyticsAdapter {
public:
    explicit FacebookAnalyticsProvider(std::shared_ptr<AnalyticsSettings> analyticsSettings = nullptr,
                                       std::shared_ptr<platform::sdk::SocialAppEventsClient> client = nullptr);

    // Initialises the client once; every later call (and Resume) only reports an app activation.
    void Initialize() override;
    void SetUserId(const std::string& userId) override;
    void SetCurrencyCode(const std::string& currencyCode) override;
    void Resume() override;
    bool SendEvent(const IEvent& analyticsEvent) override;
    using RecordingAnalyticsAdapter::SendEvent;

    const std::shared_ptr<platform::sdk::SocialAppEventsClient>& Client() const { return _client; }

protected:
    bool SendMissingEvent() override;

private:
    bool Send(const IEvent* analyticsEvent);

    std::shared_ptr<AnalyticsSettings> _analyticsSettings;
    std::shared_ptr<platform::sdk::SocialAppEventsClient> _client;
};

} // namespace server::analytics

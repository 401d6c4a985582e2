#pragma once

#include "server/analytics/RecordingAnalyticsAdapter.h"

#include <memory>

namespace platform::sdk {
class AttributionClient;
}

namespace server::analytics {

class AnalyticsSettings;
class AppsFlyerCallbackListener;
class AppsFlyerSettings;

// The install-attribution service's adapter: registration, rating, share, invite, login and
// opened-from-push events. While analytics are off, or for a missing record, it sends nothing and
// answers true.
class AppsFlyerAnalyticsProvider final : public RecordingAnalyticsAdapter {
public:
    AppsFlyerAnalyticsProvider(std::shared_ptr<AppsFlyerSettings> appsFlyerSettings = nullptr,
                               std::shared_ptr<AppsFlyerCallbackListener> callbackListener = nullptr,
                               std::shared_ptr<AnalyticsSettings> analyticsSettings = nullptr,
                               std::shared_ptr<platform::sdk::AttributionClient> client = nullptr);

    // The Android set-up is the one this build runs.
    void Initialize() override;
    void SetUserId(const std::string& userId) override;
    void SetCurrencyCode(const std::string& currencyCode) override;
    void Resume() override;
    bool SendEvent(const IEvent& analyticsEvent) override;
    using RecordingAnalyticsAdapter::SendEvent;

    void SetupAndroid();
    void SetupiOS();
    void SetupDebug();

    const std::shared_ptr<platform::sdk::AttributionClient>& Client() const { return _client; }

protected:
    bool SendMissingEvent() override;

private:
    bool Send(const IEvent* analyticsEvent);

    std::shared_ptr<AppsFlyerSettings> _appsFlyerSettings;
    std::shared_ptr<AppsFlyerCallbackListener> _callbackListener;
    std::shared_ptr<AnalyticsSettings> _analyticsSettings;
    std::shared_ptr<platform::sdk::AttributionClient> _client;
};

} // namespace server::analytics

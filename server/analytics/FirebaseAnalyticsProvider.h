#pragma once

#include "server/analytics/RecordingAnalyticsAdapter.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform::sdk {
class AppAnalyticsClient;
}

namespace server::analytics {

// The app-analytics service's adapter. It sends nothing and answers false until IsInitialized is set
// (once the service's client reports itself available); once ready, design events, video ads and
// tutorial completions become events. It does not look at the analytics switch itself.
class FirebaseAnalyticsProvider final : public RecordingAnalyticsAdapter {
public:
    explicit FirebaseAnalyticsProvider(std::shared_ptr<platform::sdk::AppAnalyticsClient> client = nullptr);
    bool IsInitialized() const { return _isInitialized; }
    void SetIsInitialized(bool ready) { _isInitialized = ready; }
    // Makes the service refuse the next events (a failure the adapter catches), for tests.
    void SetServiceFails(bool fails);

    void Initialize() override;
    void SetUserId(const std::string& userId) override;
    void SetCurrencyCode(const std::string& currencyCode) override;
    void Resume() override;
    bool SendEvent(const IEvent& analyticsEvent) override;
    using RecordingAnalyticsAdapter::SendEvent;

    const std::shared_ptr<platform::sdk::AppAnalyticsClient>& Client() const { return _client; }

protected:
    bool SendMissingEvent() override;

private:
    bool Send(const IEvent* analyticsEvent);
    // True when the client took the event; a refusal is logged.
    bool LogEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& parameters);

    std::shared_ptr<platform::sdk::AppAnalyticsClient> _client;
    bool _isInitialized = false;
    // The last design event's parameters, as the client takes them.
    std::vector<std::pair<std::string, std::string>> _designParameters;
    std::vector<std::pair<std::string, std::string>> _spareParameters;
};

} // namespace server::analytics

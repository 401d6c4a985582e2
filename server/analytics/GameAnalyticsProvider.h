#pragma once

#include "server/analytics/RecordingAnalyticsAdapter.h"

#include <memory>
#include <stdexcept>

namespace platform::sdk {
class GameAnalyticsClient;
}

namespace server::analytics {

class AnalyticsSettings;

// Raised for a resource operation outside ResourceEvent::EType; it reaches the sender.
class InvalidCastError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The game-analytics service's adapter: design, resource and error events; video ads as design events.
// While analytics are off, or for a missing record, it sends nothing and answers true.
class GameAnalyticsProvider final : public RecordingAnalyticsAdapter {
public:
    // The service takes messages up to this length; longer ones are cut to one less.
    static constexpr std::size_t kMaxMessageLength = 8192;

    explicit GameAnalyticsProvider(std::shared_ptr<AnalyticsSettings> analyticsSettings = nullptr,
                                   std::shared_ptr<platform::sdk::GameAnalyticsClient> client = nullptr);

    void Initialize() override;
    void SetUserId(const std::string& userId) override;
    void SetCurrencyCode(const std::string& currencyCode) override;
    void Resume() override;
    bool SendEvent(const IEvent& analyticsEvent) override;
    using RecordingAnalyticsAdapter::SendEvent;

    const std::shared_ptr<platform::sdk::GameAnalyticsClient>& Client() const { return _client; }
    // Every character outside A-Z and a-z removed.
    static std::string LettersOnly(const std::string& text);

protected:
    bool SendMissingEvent() override;

private:
    bool Send(const IEvent* analyticsEvent);
    bool Enabled() const;

    std::shared_ptr<AnalyticsSettings> _analyticsSettings;
    std::shared_ptr<platform::sdk::GameAnalyticsClient> _client;
    // The last design event's id, its room kept for the next.
    std::string _designId;
};

} // namespace server::analytics

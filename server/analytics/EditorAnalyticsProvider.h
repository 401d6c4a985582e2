#pragma once

#include "server/analytics/RecordingAnalyticsAdapter.h"

namespace server::analytics {

// The log-only adapter: design, resource and error records become log lines. Held by the controller, never called.
class EditorAnalyticsProvider final : public RecordingAnalyticsAdapter {
public:
    EditorAnalyticsProvider() : RecordingAnalyticsAdapter("EditorAnalyticsProvider") {}

    void Initialize() override;
    void SetUserId(const std::string& userId) override;
    void SetCurrencyCode(const std::string& currencyCode) override;
    void Resume() override;
    bool SendEvent(const IEvent& analyticsEvent) override;
    using RecordingAnalyticsAdapter::SendEvent;

protected:
    bool SendMissingEvent() override;

private:
    bool Send(const IEvent* analyticsEvent);

};

} // namespace server::analytics

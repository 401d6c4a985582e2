#include "server/analytics/RecordingAnalyticsAdapter.h"

#include "server/analytics/AnalyticsRecordKind.h"

namespace server::analytics {

void RecordingAnalyticsAdapter::Record(std::string line)
{
    if (_observer) _observer(_adapterName + ": " + line);
    _received.push_back(std::move(line));
}

bool RecordingAnalyticsAdapter::RecordSend(const IEvent* analyticsEvent, const std::string& sent, bool answer)
{
    Record("SendEvent(" + AnalyticsRecordKind(analyticsEvent) + "): " + sent);
    return answer;
}

} // namespace server::analytics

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
    return RecordSend(analyticsEvent, std::string_view(), sent, answer);
}

bool RecordingAnalyticsAdapter::RecordSend(const IEvent* analyticsEvent, std::string_view sentHead,
                                           std::string_view sent, bool answer)
{
    // One line per record, put together in one block: every server call's answer sends one.
    const std::string kind = AnalyticsRecordKind(analyticsEvent);
    std::string line;
    line.reserve(kind.size() + sentHead.size() + sent.size() + 13);
    line.append("SendEvent(").append(kind).append("): ").append(sentHead).append(sent);
    Record(std::move(line));
    return answer;
}

} // namespace server::analytics

#include "server/analytics/RecordingAnalyticsAdapter.h"

#include "server/analytics/AnalyticsRecordKind.h"

namespace server::analytics {

void RecordingAnalyticsAdapter::Record(std::string line)
{
    if (_observer) _observer(_adapterName + ": " + line);
    _received.Add(line);
}

bool RecordingAnalyticsAdapter::RecordSend(const IEvent* analyticsEvent, const std::string& sent, bool answer)
{
    return RecordSend(analyticsEvent, std::string_view(), sent, answer);
}

bool RecordingAnalyticsAdapter::RecordSend(const IEvent* analyticsEvent, std::string_view sentHead,
                                           std::string_view sent, bool answer)
{
    // Every server call's answer sends one: the line is put together in the record's kept room (an
    // observer, which sees it first, takes its own copy).
    const std::string& kind = AnalyticsRecordKind(analyticsEvent);
    const auto fill = [&](std::string& line) {
        line.append("SendEvent(").append(kind).append("): ").append(sentHead).append(sent);
    };
    if (_observer) {
        std::string line;
        fill(line);
        Record(std::move(line));
    } else {
        _received.AddWith(fill);
    }
    return answer;
}

} // namespace server::analytics

#pragma once

#include "platform/sdk/KeptLines.h"
#include "server/analytics/IAnalyticsProvider.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace server::analytics {

// Shared part of the service adapters while their outside clients are not wired in: every operation
// that reaches an adapter is kept, in order, as a line such as "Initialize", "SetUserId(u1)" or
// "SendEvent(ResourceEvent): resource event" (after the colon: what the service would be sent, or
// "nothing"). An observer sees the same lines prefixed with the adapter's name, for an ordered trace
// across adapters. The last KeptLines::kLines lines are kept.
class RecordingAnalyticsAdapter : public IAnalyticsProvider {
public:
    using IAnalyticsProvider::SendEvent;
    using Observer = std::function<void(const std::string& line)>;

    explicit RecordingAnalyticsAdapter(std::string adapterName) : _adapterName(std::move(adapterName)) {}

    const std::string& AdapterName() const { return _adapterName; }
    std::vector<std::string> Received() const { return _received.Lines(); }
    void ClearReceived() { _received.Clear(); }
    void SetObserver(Observer observer) { _observer = std::move(observer); }

protected:
    void Record(std::string line);
    // Records "SendEvent(<kind>): <sent>" and answers `answer`.
    bool RecordSend(const IEvent* analyticsEvent, const std::string& sent, bool answer);
    // The same, with what was sent given in two pieces that are joined into the line.
    bool RecordSend(const IEvent* analyticsEvent, std::string_view sentHead, std::string_view sent, bool answer);

private:
    std::string _adapterName;
    platform::sdk::KeptLines _received;
    Observer _observer;
};

} // namespace server::analytics

/*
 * Maps analytics records to the calls of the game-analytics client: design, resource and error
 * events, with video ads sent as design events under a composed id. Initialize starts the client
 * and adjusts its list of resource currencies. Both send paths meet in Send, which checks the
 * switch, sorts the record by dynamic_cast and makes at most one client call. The sender gets true
 * for everything except a resource record with an unknown operation, which throws. The buffer for
 * design ids is a member reused between calls, so one object must not send from two threads at
 * once.
 */
#include "server/analytics/GameAnalyticsProvider.h"

#include "platform/sdk/GameAnalyticsClient.h"
#include "server/analytics/AnalyticsSettings.h"
#include "server/analytics/DesignEvent.h"
#include "server/analytics/ErrorEvent.h"
#include "server/analytics/ResourceEvent.h"
#include "server/analytics/VideoAdEvent.h"

#include <algorithm>

namespace server::analytics {

using platform::sdk::GameAnalyticsClient;

namespace {
// Counts ASCII letters only, the same range LettersOnly keeps; the two must stay in step, as
// Initialize uses one to decide and the other to change.
bool HasLetter(const std::string& text)
{
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

// The service's enum is mapped name by name, so its numbering need not match ours. A number
// outside ESeverity passes the switch and is reported as Error.
GameAnalyticsClient::ErrorSeverity ServiceSeverity(ErrorEvent::ESeverity severity)
{
    switch (severity) {
    case ErrorEvent::ESeverity::Info: return GameAnalyticsClient::ErrorSeverity::Info;
    case ErrorEvent::ESeverity::Warning: return GameAnalyticsClient::ErrorSeverity::Warning;
    case ErrorEvent::ESeverity::Error: return GameAnalyticsClient::ErrorSeverity::Error;
    case ErrorEvent::ESeverity::Critical: return GameAnalyticsClient::ErrorSeverity::Critical;
    case ErrorEvent::ESeverity::Debug: return GameAnalyticsClient::ErrorSeverity::Debug;
    }
    return GameAnalyticsClient::ErrorSeverity::Error;
}

// These actions get a fixed "Statistics" part in their id where others name the zone.
bool IsStatistics(VideoAdEvent::VIDEO_AD_EVENT_ACTION action)
{
    using A = VideoAdEvent::VIDEO_AD_EVENT_ACTION;
    return action == A::Available || action == A::NoVideos || action == A::MaxVideos;
}
} // namespace

GameAnalyticsProvider::GameAnalyticsProvider(std::shared_ptr<AnalyticsSettings> analyticsSettings,
                                             std::shared_ptr<GameAnalyticsClient> client)
    : RecordingAnalyticsAdapter("GameAnalyticsProvider"),
      _analyticsSettings(std::move(analyticsSettings)),
      _client(client ? std::move(client) : GameAnalyticsClient::Shared())
{
}

// The order of the letters is kept: "gold_2x" gives "goldx", and text without a letter gives an
// empty string.
std::string GameAnalyticsProvider::LettersOnly(const std::string& text)
{
    std::string kept;
    for (char c : text)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) kept.push_back(c);
    return kept;
}

// Without settings analytics count as on.
bool GameAnalyticsProvider::Enabled() const { return !_analyticsSettings || _analyticsSettings->areAnalyticsEnabled(); }

void GameAnalyticsProvider::Initialize()
{
    Record("Initialize");
    _client->Initialize();
    // Names made only of digits and marks are not accepted by the service; entries with a letter are.
    auto& currencies = _client->ResourceCurrencies();
    // The loop works on references, so it changes the client's own list. "gems2" has a letter and
    // stays whole, while "12-3" has none and is left empty.
    for (auto& name : currencies)
        if (!HasLetter(name)) name = LettersOnly(name);
}

void GameAnalyticsProvider::SetUserId(const std::string& userId) { Record("SetUserId(" + userId + ")"); }
void GameAnalyticsProvider::SetCurrencyCode(const std::string& code) { Record("SetCurrencyCode(" + code + ")"); }
void GameAnalyticsProvider::Resume() { Record("Resume"); }
bool GameAnalyticsProvider::SendEvent(const IEvent& analyticsEvent) { return Send(&analyticsEvent); }
bool GameAnalyticsProvider::SendMissingEvent() { return Send(nullptr); }

bool GameAnalyticsProvider::Send(const IEvent* e)
{
    // The switch is read anew for each record, so turning analytics off takes effect with the next
    // one.
    if (e == nullptr || !Enabled()) return RecordSend(e, "nothing", true);
    if (auto* design = dynamic_cast<const DesignEvent*>(e)) {
        // "category:...:name" in one block: every server call's answer reports one.
        std::size_t size = design->Name().size();
        // Each category counts its length plus one for the colon: "shop", "gold" and the name
        // "buy" need 5 + 5 + 3 = 13 characters, the length of "shop:gold:buy".
        if (design->Categories())
            for (const auto& category : *design->Categories()) size += category.size() + 1;
        std::string& id = _designId;
        // The text of the previous event must go before appending; the string keeps its buffer, so
        // reserve allocates only for an id longer than the room it has.
        id.clear();
        id.reserve(size);
        if (design->Categories())
            for (const auto& category : *design->Categories()) id.append(category).push_back(':');
        id += design->Name();
        // Presence decides, not the number: a value of 0 is still sent as a value.
        if (design->Value())
            _client->NewDesignEvent(id, *design->Value());
        else
            _client->NewDesignEvent(id);
        return RecordSend(e, "design event", true);
    }
    if (auto* resource = dynamic_cast<const ResourceEvent*>(e)) {
        // Left unset on purpose of the switch below: each path either assigns it or throws, so the
        // client never gets an undefined direction.
        GameAnalyticsClient::FlowType flow;
        switch (resource->OperationType()) {
        case ResourceEvent::EType::Addition: flow = GameAnalyticsClient::FlowType::Source; break;
        case ResourceEvent::EType::Substraction: flow = GameAnalyticsClient::FlowType::Sink; break;
        default:
            // The throw skips RecordSend, so the failure is recorded here first.
            Record("SendEvent(ResourceEvent): invalid operation type " + ToString(resource->OperationType()));
            throw InvalidCastError("Specified cast is not valid: resource operation type " +
                                   ToString(resource->OperationType()));
        }
        // Only the resource type is reduced to letters, "gold_2" becoming "gold"; item type and
        // item id go out as given.
        _client->NewResourceEvent(flow, LettersOnly(resource->ResourceType()), resource->ResourceAmount(),
                                  resource->ItemType(), resource->ItemId());
        return RecordSend(e, "resource event", true);
    }
    if (auto* error = dynamic_cast<const ErrorEvent*>(e)) {
        // The cut is kept in the record itself, so later receivers of the same record see what the service saw.
        auto& record = const_cast<ErrorEvent&>(*error);
        // A message of exactly 8192 characters passes whole, while one of 8193 or more is cut to
        // 8191.
        if (record.Message.size() > kMaxMessageLength) record.Message.resize(kMaxMessageLength - 1);
        _client->NewErrorEvent(ServiceSeverity(record.Severity()), record.Message);
        return RecordSend(e, "error event", true);
    }
    if (auto* video = dynamic_cast<const VideoAdEvent*>(e)) {
        // The id is joined with colons. If ToString gives "Saw", provider "p1", zone "shop" and
        // name "chest" make "Saw:p1:shop:chest"; for other actions with a zone the provider is
        // left out, and for the statistics ones "Statistics" replaces both.
        std::string id = ToString(video->action());
        if (IsStatistics(video->action())) {
            id += ":Statistics";
        } else {
            if (video->action() == VideoAdEvent::VIDEO_AD_EVENT_ACTION::Saw) id += ":" + video->adProvider();
            id += ":" + video->zone();
        }
        id += ":" + video->Name();
        _client->NewDesignEvent(id);
        return RecordSend(e, "design event", true);
    }
    // Kinds without a mapping, such as a tutorial completion, are passed over and answered true.
    return RecordSend(e, "nothing", true);
}

} // namespace server::analytics

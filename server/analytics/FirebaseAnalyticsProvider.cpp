/*
 * Feeds the app-analytics client with design events, video ads and tutorial completions. Both send
 * paths meet in Send, which stays shut until the owner calls SetIsInitialized, then builds an
 * event name and hands it to LogEvent. LogEvent turns a client exception into false, and Send
 * decides per kind what the sender is told. Design parameters pass through two member lists that
 * are reused from call to call, so Send must not run on the same object from two threads at once.
 */
#include "server/analytics/FirebaseAnalyticsProvider.h"

#include "platform/engine/Log.h"
#include "platform/sdk/AppAnalyticsClient.h"
#include "server/analytics/DesignEvent.h"
#include "server/analytics/TutorialCompletionEvent.h"
#include "server/analytics/VideoAdEvent.h"

#include <exception>

namespace server::analytics {

FirebaseAnalyticsProvider::FirebaseAnalyticsProvider(std::shared_ptr<platform::sdk::AppAnalyticsClient> client)
    : RecordingAnalyticsAdapter("FirebaseAnalyticsProvider"),
      _client(client ? std::move(client) : platform::sdk::AppAnalyticsClient::Shared())
{
}

void FirebaseAnalyticsProvider::SetServiceFails(bool fails) { _client->SetRefuseEvents(fails); }

// Leaves only a record of the call; it does not open the gate in Send, which takes
// SetIsInitialized(true).
void FirebaseAnalyticsProvider::Initialize() { Record("Initialize"); }
void FirebaseAnalyticsProvider::SetUserId(const std::string& userId) { Record("SetUserId(" + userId + ")"); }
void FirebaseAnalyticsProvider::SetCurrencyCode(const std::string& code) { Record("SetCurrencyCode(" + code + ")"); }
void FirebaseAnalyticsProvider::Resume() { Record("Resume"); }
bool FirebaseAnalyticsProvider::SendEvent(const IEvent& analyticsEvent) { return Send(&analyticsEvent); }
bool FirebaseAnalyticsProvider::SendMissingEvent() { return Send(nullptr); }

bool FirebaseAnalyticsProvider::LogEvent(const std::string& name,
                                         const std::vector<std::pair<std::string, std::string>>& parameters)
{
    // Analytics must not break the caller, so a standard exception ends here as a log entry with
    // the event's name and the reason.
    try {
        _client->LogEvent(name, parameters);
        return true;
    } catch (const std::exception& error) {
        platform::engine::Log::Error(std::string("App analytics event ") + name + " failed: " + error.what());
        return false;
    }
}

bool FirebaseAnalyticsProvider::Send(const IEvent* e)
{
    // Tested before the null check, so a missing record is answered false until the adapter is
    // ready and true afterwards.
    if (!_isInitialized) return RecordSend(e, "nothing (not ready)", false);
    if (e == nullptr) return RecordSend(e, "nothing", true);
    if (auto* design = dynamic_cast<const DesignEvent*>(e)) {
        // Copied into the kept list, whose entries keep their room: every server call's answer sends one.
        const std::size_t count = design->Parameters() ? design->Parameters()->size() : 0;
        // An event with fewer parameters puts the others aside rather than destroying them, so a
        // later one's longer values find their room again.
        while (_designParameters.size() > count) {
            // Moving a pair hands over its strings' buffers. After an event with five parameters,
            // one with two leaves two entries in use and three spare; a following event with four
            // takes two of them back.
            _spareParameters.push_back(std::move(_designParameters.back()));
            _designParameters.pop_back();
        }
        while (_designParameters.size() < count) {
            // A new entry is made only when no spare is left, so the two lists together grow to
            // the largest parameter count seen.
            if (_spareParameters.empty()) {
                _designParameters.emplace_back();
                continue;
            }
            _designParameters.push_back(std::move(_spareParameters.back()));
            _spareParameters.pop_back();
        }
        // Entries still hold text of earlier events at this point; each of the count entries is
        // overwritten, so none of it reaches the client. assign writes into the buffer already
        // there when it is large enough.
        for (std::size_t i = 0; i < count; ++i) {
            const auto& [key, value] = *(design->Parameters()->begin() + static_cast<std::ptrdiff_t>(i));
            _designParameters[i].first.assign(key);
            _designParameters[i].second.assign(value);
        }
        // A refused design event is still answered true.
        const bool accepted = LogEvent(design->Name(), _designParameters);
        return accepted ? RecordSend(e, "event ", design->Name(), true) : RecordSend(e, "refused", true);
    }
    if (auto* video = dynamic_cast<const VideoAdEvent*>(e)) {
        using A = VideoAdEvent::VIDEO_AD_EVENT_ACTION;
        // Apart from Printed, the name is joined with underscores. If ToString gives "Saw",
        // provider "p1", zone "shop" and name "chest" make "V_Saw_p1_shop_chest"; other actions
        // with a zone leave out the provider. Available, NoVideos and MaxVideos carry "_Stat" in
        // place of both.
        std::string name;
        if (video->action() == A::Printed) {
            name = "AD_IMPRESSION";
        } else {
            name = "V_" + ToString(video->action());
            if (video->action() == A::Available || video->action() == A::NoVideos || video->action() == A::MaxVideos) {
                name += "_Stat";
            } else {
                if (video->action() == A::Saw) name += "_" + video->adProvider();
                name += "_" + video->zone();
            }
            name += "_" + video->Name();
        }
        // Unlike a design event, a refused video ad is answered false, as is a refused tutorial
        // completion.
        const bool accepted = LogEvent(name, {});
        return RecordSend(e, accepted ? "event" : "refused", accepted);
    }
    if (dynamic_cast<const TutorialCompletionEvent*>(e)) {
        const bool accepted = LogEvent("TUTORIAL_COMPLETE", {});
        return RecordSend(e, accepted ? "event TUTORIAL_COMPLETE" : "refused", accepted);
    }
    // Kinds without a mapping, resource and error records among them, are passed over and answered
    // true.
    return RecordSend(e, "nothing", true);
}

} // namespace server::analytics

/*
 * Translates a few kinds of analytics record into app events of the social network's client and
 * reports app activations to it. Initialize and Resume deal with activation, while both send paths
 * meet in Send, which checks the analytics switch, sorts the record by dynamic_cast and logs at
 * most one event. The answer is not a delivery receipt: true can also mean that nothing was sent.
 * Each outcome is passed to RecordSend, so the text there tells the cases apart.
 */
#include "server/analytics/FacebookAnalyticsProvider.h"

#include "platform/sdk/SocialAppEventsClient.h"
#include "server/analytics/AchievementUnlockedEvent.h"
#include "server/analytics/AnalyticsSettings.h"
#include "server/analytics/CompleteRegistrationEvent.h"
#include "server/analytics/DesignEvent.h"
#include "server/analytics/LevelAchievedEvent.h"
#include "server/analytics/RateEvent.h"
#include "server/analytics/ResourceEvent.h"
#include "server/analytics/TutorialCompletionEvent.h"

namespace server::analytics {

using platform::sdk::SocialAppEventsClient;

// Without a client of its own the adapter uses the shared one; the other methods rely on _client
// being set and do not test it.
FacebookAnalyticsProvider::FacebookAnalyticsProvider(std::shared_ptr<AnalyticsSettings> analyticsSettings,
                                                     std::shared_ptr<SocialAppEventsClient> client)
    : RecordingAnalyticsAdapter("FacebookAnalyticsProvider"),
      _analyticsSettings(std::move(analyticsSettings)),
      _client(client ? std::move(client) : SocialAppEventsClient::Shared())
{
}

void FacebookAnalyticsProvider::Initialize()
{
    Record("Initialize");
    // An already initialised client must not be initialised again, so only the activation is
    // reported.
    if (_client->IsInitialized()) {
        _client->ActivateApp();
        return;
    }
    // The completion may come later; it only reports the activation.
    std::weak_ptr<SocialAppEventsClient> client = _client;
    // The callback holds the client weakly: if the client stores it, a strong pointer would make
    // the client own itself and never be released. Once the client is gone, lock gives null and
    // nothing happens.
    _client->Init([client] {
        if (auto c = client.lock()) c->ActivateApp();
    });
}

void FacebookAnalyticsProvider::SetUserId(const std::string& userId) { Record("SetUserId(" + userId + ")"); }
void FacebookAnalyticsProvider::SetCurrencyCode(const std::string& code) { Record("SetCurrencyCode(" + code + ")"); }

void FacebookAnalyticsProvider::Resume()
{
    Record("Resume");
    // Before the client is ready there is nothing to report here; the callback given to Init in
    // Initialize makes up for it.
    if (_client->IsInitialized()) _client->ActivateApp();
}

bool FacebookAnalyticsProvider::SendEvent(const IEvent& analyticsEvent) { return Send(&analyticsEvent); }
bool FacebookAnalyticsProvider::SendMissingEvent() { return Send(nullptr); }

bool FacebookAnalyticsProvider::Send(const IEvent* e)
{
    // Null settings count as analytics being on. This test comes before the sorting, so with
    // analytics off even a design event is answered true, whereas with analytics on it is answered
    // false below.
    if (e == nullptr || (_analyticsSettings && !_analyticsSettings->areAnalyticsEnabled()))
        return RecordSend(e, "nothing", true);
    if (dynamic_cast<const DesignEvent*>(e) || dynamic_cast<const ResourceEvent*>(e) ||
        dynamic_cast<const LevelAchievedEvent*>(e))
        return RecordSend(e, "nothing", false);
    if (dynamic_cast<const CompleteRegistrationEvent*>(e)) {
        _client->LogAppEvent("fb_mobile_complete_registration");
        return RecordSend(e, "registration event", true);
    }
    // The event carries no number of its own, hence nullopt in the value's place; success travels
    // as the number 1 or 0 among the parameters.
    if (auto* tutorial = dynamic_cast<const TutorialCompletionEvent*>(e)) {
        nlohmann::ordered_json parameters;
        parameters["fb_success"] = tutorial->success() ? 1 : 0;
        parameters["fb_content_id"] = tutorial->tutorialId();
        _client->LogAppEvent("fb_mobile_tutorial_completion", std::nullopt, parameters);
        return RecordSend(e, "tutorial event", true);
    }
    // The rating itself is the event's value and its upper limit a parameter: 4 out of 5 is logged
    // with value 4 and a maximum of 5.
    if (auto* rate = dynamic_cast<const RateEvent*>(e)) {
        nlohmann::ordered_json parameters;
        parameters["fb_content_type"] = rate->contentType();
        parameters["fb_content_id"] = rate->contentId();
        parameters["fb_max_rating_value"] = rate->maxRatingValue();
        _client->LogAppEvent("fb_mobile_rate", rate->ratingValue(), parameters);
        return RecordSend(e, "rate event", true);
    }
    if (auto* achievement = dynamic_cast<const AchievementUnlockedEvent*>(e)) {
        nlohmann::ordered_json parameters;
        parameters["fb_description"] = achievement->description();
        _client->LogAppEvent("fb_mobile_achievement_unlocked", std::nullopt, parameters);
        return RecordSend(e, "achievement event", true);
    }
    // Kinds not named above are passed over but still answered true.
    return RecordSend(e, "nothing", true);
}

} // namespace server::analytics

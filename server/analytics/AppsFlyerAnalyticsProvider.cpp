/*
 * Translates analytics records into the attribution client's named events and notes the provider
 * calls through the recording base class. Initialize hands the client its key, app id and callback
 * listener and then starts it. Both send methods end in Send, which tests the record's type branch
 * by branch; records without an attribution event are noted as "nothing", and the answer then
 * depends on the type.
 */
#include "server/analytics/AppsFlyerAnalyticsProvider.h"

#include "platform/engine/Log.h"
#include "platform/engine/NumberFormat.h"
#include "platform/sdk/AttributionClient.h"
#include "server/analytics/AchievementUnlockedEvent.h"
#include "server/analytics/AnalyticsSettings.h"
#include "server/analytics/AppsFlyerCallbackListener.h"
#include "server/analytics/AppsFlyerSettings.h"
#include "server/analytics/CompleteRegistrationEvent.h"
#include "server/analytics/DesignEvent.h"
#include "server/analytics/LevelAchievedEvent.h"
#include "server/analytics/LoginEvent.h"
#include "server/analytics/OpenedFromPushNotificationEvent.h"
#include "server/analytics/RateEvent.h"
#include "server/analytics/ResourceEvent.h"
#include "server/analytics/SocialInviteEvent.h"
#include "server/analytics/SocialShareEvent.h"
#include "server/analytics/TutorialCompletionEvent.h"

namespace server::analytics {

using platform::engine::Log;
using platform::sdk::AttributionClient;

// Each argument may be null. Missing AppsFlyer settings are replaced by default ones and a missing
// client by the shared one, while null analytics settings stay null and count as switched on in
// Send.
AppsFlyerAnalyticsProvider::AppsFlyerAnalyticsProvider(std::shared_ptr<AppsFlyerSettings> appsFlyerSettings,
                                                       std::shared_ptr<AppsFlyerCallbackListener> callbackListener,
                                                       std::shared_ptr<AnalyticsSettings> analyticsSettings,
                                                       std::shared_ptr<AttributionClient> client)
    : RecordingAnalyticsAdapter("AppsFlyerAnalyticsProvider"),
      _appsFlyerSettings(appsFlyerSettings ? std::move(appsFlyerSettings) : std::make_shared<AppsFlyerSettings>()),
      _callbackListener(std::move(callbackListener)),
      _analyticsSettings(std::move(analyticsSettings)),
      _client(client ? std::move(client) : AttributionClient::Shared())
{
    // Done in the body because the listener needs _client, which the initializer list has resolved
    // by now. A listener made here therefore uses the same client as the adapter, including one
    // passed in by the caller.
    if (!_callbackListener) _callbackListener = std::make_shared<AppsFlyerCallbackListener>(_client);
}

void AppsFlyerAnalyticsProvider::Initialize()
{
    Record("Initialize");
    SetupAndroid();
}

void AppsFlyerAnalyticsProvider::SetupAndroid()
{
    Log::Info("#AppsFlyer# Setting up the attribution client (Android)");
    // The client receives a bare pointer; the adapter's _callbackListener keeps a share in the
    // listener, so it lives at least as long as the adapter. InitSDK comes before StartSDK so that
    // the key, app id and listener are set when the client starts.
    _client->InitSDK(_appsFlyerSettings->AppKey, _appsFlyerSettings->AndroidId, _callbackListener.get());
    _client->StartSDK();
    Log::Info("#AppsFlyer# Attribution client started");
}

void AppsFlyerAnalyticsProvider::SetupiOS()
{
    Log::Info("#AppsFlyer# Setting up the attribution client (iOS)");
    // Apart from the log text, this differs from the Android set-up only in the app id it passes.
    _client->InitSDK(_appsFlyerSettings->AppKey, _appsFlyerSettings->AppleId, _callbackListener.get());
    _client->StartSDK();
    Log::Info("#AppsFlyer# Attribution client started");
}

void AppsFlyerAnalyticsProvider::SetupDebug()
{
    Log::Info("#AppsFlyer# Debug mode on");
    _client->SetIsDebug(true);
}

void AppsFlyerAnalyticsProvider::SetUserId(const std::string& userId)
{
    Record("SetUserId(" + userId + ")");
    // The id goes into the record above but is left out of this log line.
    Log::Info("#AppsFlyer# Setting the customer user id");
    _client->SetCustomerUserId(userId);
}

void AppsFlyerAnalyticsProvider::SetCurrencyCode(const std::string& code)
{
    Record("SetCurrencyCode(" + code + ")");
    Log::Info("#AppsFlyer# Setting the currency code " + code);
    _client->SetCurrencyCode(code);
}

void AppsFlyerAnalyticsProvider::Resume() { Record("Resume"); }
bool AppsFlyerAnalyticsProvider::SendEvent(const IEvent& analyticsEvent) { return Send(&analyticsEvent); }
bool AppsFlyerAnalyticsProvider::SendMissingEvent() { return Send(nullptr); }

bool AppsFlyerAnalyticsProvider::Send(const IEvent* e)
{
    // The adapter tests the switch itself, which matters when a record reaches it without passing
    // through the controller.
    if (e == nullptr || (_analyticsSettings && !_analyticsSettings->areAnalyticsEnabled()))
        return RecordSend(e, "nothing", true);
    // These types have no attribution event and answer false. Through the controller that makes
    // the combined answer for a LevelAchievedEvent false, while a DesignEvent does not get this
    // far because the controller returns first.
    if (dynamic_cast<const DesignEvent*>(e) || dynamic_cast<const ResourceEvent*>(e) ||
        dynamic_cast<const LevelAchievedEvent*>(e) || dynamic_cast<const TutorialCompletionEvent*>(e) ||
        dynamic_cast<const AchievementUnlockedEvent*>(e))
        return RecordSend(e, "nothing", false);
    // In this branch and the ones below that send, true means the event was handed to the client,
    // not that it was delivered.
    if (dynamic_cast<const CompleteRegistrationEvent*>(e)) {
        _client->SendEvent("af_complete_registration", {});
        return RecordSend(e, "registration event", true);
    }
    if (auto* rate = dynamic_cast<const RateEvent*>(e)) {
        using platform::engine::NumberFormat;
        _client->SendEvent("af_rate", {{"af_rating_value", NumberFormat::Format(rate->ratingValue())},
                                       {"af_content_type", rate->contentType()},
                                       {"af_content_id", rate->contentId()},
                                       {"af_max_rating_value", NumberFormat::Format(rate->maxRatingValue())}});
        return RecordSend(e, "rate event", true);
    }
    if (auto* share = dynamic_cast<const SocialShareEvent*>(e)) {
        _client->SendEvent("af_share", {{"af_description", share->description()}});
        return RecordSend(e, "share event", true);
    }
    if (auto* invite = dynamic_cast<const SocialInviteEvent*>(e)) {
        _client->SendEvent("af_invite", {{"af_description", invite->description()}});
        return RecordSend(e, "invite event", true);
    }
    if (dynamic_cast<const LoginEvent*>(e)) {
        _client->SendEvent("af_login", {});
        return RecordSend(e, "login event", true);
    }
    if (dynamic_cast<const OpenedFromPushNotificationEvent*>(e)) {
        _client->SendEvent("af_opened_from_push_notification", {});
        return RecordSend(e, "opened-from-push event", true);
    }
    // A record type not named above sends nothing but answers true, unlike the group that answers
    // false. A new record type therefore does not turn the controller's answer false until it is
    // added there.
    return RecordSend(e, "nothing", true);
}

} // namespace server::analytics

/*
 * Carries a rewarded video from request to answer. Initialize comes first, since it loads the
 * provider order and connects the adapters to the On... handlers; ShowVideo then stores the
 * requester's callback and walks the adapters until one accepts. The adapter's later report enters
 * through a handler, which clears _showingVideo, starts the next preload where a show has ended,
 * and answers through CallShown. The daily count lives in the preferences, so it outlasts the run,
 * and preloading, showing and availability are all checked against it.
 */
#include "meta/video/VideoAdSystem.h"

#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"
#include "server/UserModel.h"
#include "server/analytics/DesignEvent.h"
#include "server/analytics/IAnalyticsProvider.h"
#include "server/analytics/VideoAdEvent.h"
#include "server/gamedata/ConfigurationStaticModel.h"
#include "server/gamedata/IGameStaticModel.h"
#include "server/login/ServerTimeController.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace meta::video {

using platform::engine::Log;
using server::analytics::VideoAdEvent;
using Action = VideoAdEvent::VIDEO_AD_EVENT_ACTION;

namespace {

// Null when no application is current, so callers must check the result before reading or writing.
platform::engine::Preferences* Prefs()
{
    auto* app = platform::engine::Application::TryCurrent();
    return app ? &app->Prefs() : nullptr;
}

// Breaks the time down in UTC, so the day changes at the same moment whatever the device's time
// zone.
std::tm UtcDay(std::int32_t unixSeconds)
{
    const std::time_t raw = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    gmtime_r(&raw, &tm);
    return tm;
}

} // namespace

platform::di::NeedList VideoAdSystem::Needs()
{
    using platform::di::Need;
    return {Need::Optional<server::UserModel>(), Need::Optional<server::gamedata::IGameStaticModel>(),
            Need::Optional<server::ServerTimeController>(), Need::Optional<server::analytics::IAnalyticsProvider>()};
}

// Each dependency may be null afterwards: without a user the adapters get an empty id, without
// server time the device clock is used, without analytics no events go out, and without game data
// video ads count as disabled.
void VideoAdSystem::Inject(platform::di::Container& container)
{
    _userModel = container.TryResolve<server::UserModel>();
    _gameStaticModel = container.TryResolve<server::gamedata::IGameStaticModel>();
    _serverTime = container.TryResolve<server::ServerTimeController>();
    _analyticsProvider = container.TryResolve<server::analytics::IAnalyticsProvider>();
}

std::int32_t VideoAdSystem::ServerNow() const
{
    if (_serverTime) return _serverTime->GetServerTimestamp();
    return static_cast<std::int32_t>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
}

std::shared_ptr<server::gamedata::ConfigurationStaticModel> VideoAdSystem::Config() const
{
    // Asked for first: a missing record is reported once, at initialisation, not on every question.
    if (!_gameStaticModel || !_gameStaticModel->HasConfiguration()) return nullptr;
    return _gameStaticModel->GetConfiguration();
}

bool VideoAdSystem::VideoAdsEnabled() const
{
    auto config = Config();
    return config && config->video_ads_enabled;
}

// A missing configuration gives a cap of 0, and because DailyCapReached tests 0 >= 0, it then
// reports the cap as reached even before the first video.
std::int32_t VideoAdSystem::MaxDailyVideoAds() const
{
    auto config = Config();
    return config ? config->max_daily_video_ads : 0;
}

std::int32_t VideoAdSystem::WatchedVideos() const
{
    auto* prefs = Prefs();
    return prefs ? prefs->GetInt(kWatchedVideosKey, 0) : 0;
}

// With a cap of 5, a count of 4 still allows a video and a count of 5 does not.
bool VideoAdSystem::DailyCapReached() const { return WatchedVideos() >= MaxDailyVideoAds(); }

void VideoAdSystem::ResetDailyCountIfNewDay()
{
    auto* prefs = Prefs();
    if (!prefs) return;
    const std::int32_t now = ServerNow();
    // On the first run the date is set to now, so the comparison below finds the same day and
    // leaves the count alone.
    if (!prefs->HasKey(kLastResetDateKey)) prefs->SetInt(kLastResetDateKey, now);
    const std::tm last = UtcDay(prefs->GetInt(kLastResetDateKey, now));
    const std::tm today = UtcDay(now);
    // Both fields are needed: 1 January of two different years has tm_yday 0 in each, and only
    // tm_year tells them apart. Times 86399 and 86400 are one second apart but fall on year days 0
    // and 1, so the count resets.
    if (last.tm_yday != today.tm_yday || last.tm_year != today.tm_year) {
        prefs->SetInt(kLastResetDateKey, now);
        prefs->SetInt(kWatchedVideosKey, 0);
    }
}

void VideoAdSystem::Initialize()
{
    Log::Info("#Video# Video system initializating...");
    ResetDailyCountIfNewDay();

    // Emptied first, so that a repeated call rebuilds the order instead of appending to it. Names
    // that ParseEProvider does not know are skipped.
    _adProvidersOrder.clear();
    if (auto config = Config()) {
        for (const auto& name : config->video_ad_providers_order)
            if (auto provider = ParseEProvider(name)) _adProvidersOrder.push_back(*provider);
    } else if (!_missingConfigLogged) {
        Log::Error("#Video# The game data has no \"config\" record; video ads count as disabled.");
        _missingConfigLogged = true;
    }

    for (VideoAdProvider* provider : PresentProviders()) {
        provider->SetUserId(_userModel ? _userModel->id_user : std::string());
        // The handlers are set before the adapter's own Initialize, so an outcome reported during
        // that call already reaches this system. A repeated call replaces them rather than adding
        // a second set.
        provider->OnVideoReceivedAction = [this] { OnVideoReceived(); };
        provider->OnVideoNotReceivedAction = [this] { OnVideoNotReceived(); };
        provider->OnVideoFinishedAction = [this](const std::string& id, bool rewarded) { OnVideoFinishes(id, rewarded); };
        provider->OnVideoCanceledAction = [this] { OnVideoCanceled(); };
        provider->OnVideoPlaybackFailed = [this] { OnVideoFailed(); };
        provider->OnOfferwallOpened = [this] { OnOfferwallOpened(); };
        provider->OnOfferwallClosed = [this] { OnOfferwallClosed(); };
        provider->Initialize();
    }
    Log::Info("#Video# Video system initialization DONE.");
}

// Leaves out handles that no longer resolve. The pointers are not owning, so the list is built
// afresh for each use and not kept.
std::vector<VideoAdProvider*> VideoAdSystem::PresentProviders() const
{
    std::vector<VideoAdProvider*> present;
    for (const auto& handle : adProviders)
        if (VideoAdProvider* provider = handle.get()) present.push_back(provider);
    return present;
}

// The outer loop runs over the configured networks, so their order wins over the array's: with
// adapters NetworkA, LocalAdNetwork and the order LocalAdNetwork, NetworkA, the LocalAdNetwork
// adapter comes first. Adapters whose network is not in the order are left out.
std::vector<VideoAdProvider*> VideoAdSystem::ConfiguredProviders() const
{
    const std::vector<VideoAdProvider*> present = PresentProviders();
    std::vector<VideoAdProvider*> ordered;
    for (EProvider network : _adProvidersOrder)
        for (VideoAdProvider* provider : present)
            if (provider->AdProvider() == network) ordered.push_back(provider);
    return ordered;
}

std::vector<VideoAdProvider*> VideoAdSystem::OrderedProviders() const
{
    // The fallback applies only to an empty order. An order that names networks without an adapter
    // here gives an empty list, and a show request is then answered false.
    return _adProvidersOrder.empty() ? PresentProviders() : ConfiguredProviders();
}

void VideoAdSystem::SendVideoAdEvent(int action, const std::string& zone, const std::string& provider) const
{
    if (!_analyticsProvider) return;
    _analyticsProvider->SendEvent(VideoAdEvent(static_cast<Action>(action), zone, provider));
}

void VideoAdSystem::CallShown(bool shown)
{
    // A copy runs, since the requester may ask for the next video from inside its answer.
    BoolCallback callback = _onVideoShownAction;
    if (callback) callback(shown);
}

void VideoAdSystem::PreloadVideo(BoolCallback onVideoReceived)
{
    if (!VideoAdsEnabled()) {
        Log::Info("#Video# Canceling video preload. Video Ads are disabled in the config file.");
        if (onVideoReceived) onVideoReceived(false);
        return;
    }
    // Each preload starts a new round of replies; the two reply handlers use these fields to limit
    // their events to one per round.
    _adProviderReplies = 0;
    _adProviderTracked = false;
    if (DailyCapReached()) {
        Log::Info("#Video# Unable to preload videos. Max videos reached.");
        if (onVideoReceived) onVideoReceived(false);
        return;
    }
    // Stored before any adapter is asked, because an adapter may answer from inside its
    // PreloadVideo.
    _onVideoReceivedAction = std::move(onVideoReceived);
    for (VideoAdProvider* provider : PresentProviders()) provider->PreloadVideo();
}

void VideoAdSystem::ShowVideo(const std::string& context, BoolCallback onVideoShown)
{
    Log::Info("#Video# Trying to show video");
    // A refused request stops here: going on would ask the networks for a video nobody is waiting for.
    if (!VideoAdsEnabled()) {
        Log::Info("#Video# Canceling visualization. Video Ads are disabled in the config file.");
        if (onVideoShown) onVideoShown(false);
        return;
    }
    if (DailyCapReached()) {
        Log::Info("#Video# Canceling visualization. Max videos reached as configured in the config file.");
        SendVideoAdEvent(static_cast<int>(Action::MaxVideos), context, std::string());
        if (onVideoShown) onVideoShown(false);
        return;
    }
    _context = context;
    // Returning before the callback is stored keeps the first requester's callback in place for
    // the video that is showing.
    if (_showingVideo) {
        Log::Info("#Video# Canceling visualization. Already showing a video.");
        return;
    }
    // The callback and the flag are set before the walk, so an adapter that reports from inside
    // ShowVideo finds both ready.
    _onVideoShownAction = std::move(onVideoShown);
    _showingVideo = true;
    // The first adapter to accept ends the walk with the flag still set; a later outcome clears
    // it. If none accepts, no outcome will follow, so the flag is cleared and the answer given
    // here.
    for (VideoAdProvider* provider : OrderedProviders())
        if (provider->ShowVideo()) return;
    _showingVideo = false;
    CallShown(false);
}

bool VideoAdSystem::IsVideoAvailable()
{
    if (DailyCapReached()) return false;
    // Asked every counted second by the visitors and every game minute by the video buttons: no list is made.
    for (const auto& handle : adProviders)
        if (VideoAdProvider* provider = handle.get(); provider && provider->IsVideoAvailable()) return true;
    return false;
}

bool VideoAdSystem::ShowOfferwall(std::function<void()> onOpened, std::function<void()> onClosed)
{
    // Stored before the walk, so an adapter that opens its offerwall during the call already finds
    // them.
    _onOferwallOpenedAction = std::move(onOpened);
    _onOferwallClosedAction = std::move(onClosed);
    for (VideoAdProvider* provider : ConfiguredProviders())
        if (provider->ShowOfferWall()) return true;
    return false;
}

bool VideoAdSystem::IsOfferwallAvailable()
{
    for (VideoAdProvider* provider : ConfiguredProviders())
        if (provider->IsOfferwallAvailable()) return true;
    return false;
}

void VideoAdSystem::OnVideoReceived()
{
    _showingVideo = false;
    ++_adProviderReplies;
    // Only the reply that brings the count to 1 sends the event: two adapters that both report a
    // video produce one Available event.
    if (_adProviderReplies == 1) SendVideoAdEvent(static_cast<int>(Action::Available), std::string(), std::string());
    // Taken out before it runs, so later replies of the round find nothing to call, and a callback
    // that starts a new preload does not have its new callback erased.
    auto received = std::move(_onVideoReceivedAction);
    _onVideoReceivedAction = nullptr;
    if (received) received(true);
}

void VideoAdSystem::OnVideoNotReceived()
{
    ++_adProviderReplies;
    // The count includes replies of both kinds. With three adapters, the first two refusals send
    // nothing.
    if (_adProviderReplies == static_cast<int>(PresentProviders().size()) && !_adProviderTracked) {
        SendVideoAdEvent(static_cast<int>(Action::NoVideos), std::string(), std::string());
        _adProviderTracked = true;
    }
    auto received = std::move(_onVideoReceivedAction);
    _onVideoReceivedAction = nullptr;
    // During a show, a "no video" reply means the show failed, so the requester is answered. The
    // flag drops first, otherwise a new request made from inside that answer would be ignored.
    if (_showingVideo) {
        _showingVideo = false;
        CallShown(false);
    } else if (received) {
        received(false);
    }
}

void VideoAdSystem::OnVideoFinishes(const std::string& adProviderId, bool rewarded)
{
    Log::Info(std::string("#Video# Video has finished. Rewarded: ") + (rewarded ? "True" : "False"));
    // Cleared before the preload: an adapter that answers "no video" at once would otherwise be
    // taken for a failed show and send the requester false ahead of the real result.
    _showingVideo = false;
    SendVideoAdEvent(static_cast<int>(Action::Saw), _context, adProviderId);
    // Counted whether or not the reward was granted, and before the preload, whose cap check must
    // see the new number: with a cap of 5, the fifth finish stops further preloading.
    if (auto* prefs = Prefs()) prefs->SetInt(kWatchedVideosKey, prefs->GetInt(kWatchedVideosKey, 0) + 1);
    PreloadVideo();
    CallShown(rewarded);
}

// A cancelled video does not add to the daily count. _context still holds the zone of the request,
// which the event reports.
void VideoAdSystem::OnVideoCanceled()
{
    _showingVideo = false;
    SendVideoAdEvent(static_cast<int>(Action::Cancelled), _context, std::string());
    PreloadVideo();
    CallShown(false);
}

// Ends the show as a cancellation does, but sends no analytics event.
void VideoAdSystem::OnVideoFailed()
{
    _showingVideo = false;
    PreloadVideo();
    CallShown(false);
}

void VideoAdSystem::OnOfferwallOpened()
{
    if (_analyticsProvider)
        _analyticsProvider->SendEvent(server::analytics::DesignEvent(
            "OfferwallOpened", server::analytics::DesignEvent::ParameterMap{}, std::vector<std::string>{"Offerwall"}));
    if (_onOferwallOpenedAction) _onOferwallOpenedAction();
}

void VideoAdSystem::OnOfferwallClosed()
{
    if (_analyticsProvider)
        _analyticsProvider->SendEvent(server::analytics::DesignEvent(
            "OfferwallClosed", server::analytics::DesignEvent::ParameterMap{}, std::vector<std::string>{"Offerwall"}));
    if (_onOferwallClosedAction) _onOferwallClosedAction();
}

} // namespace meta::video

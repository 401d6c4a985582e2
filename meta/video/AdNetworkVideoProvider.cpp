/*
 * Connects the game's video system to the rewarded-video network and reports what happens to
 * analytics and the message bus. Initialize subscribes to the network's events, then sets the user
 * and starts the network; ShowVideo asks for a video, and the outcome arrives later through the
 * event handlers. Two flags carry state between them: one remembers the last reported
 * availability, the other whether the current video earned its reward. Every subscription has a
 * remover, which Dispose runs.
 */
#include "meta/video/AdNetworkVideoProvider.h"

#include "kernel/messaging/IMessageBus.h"
#include "meta/video/AdNetworkSettings.h"
#include "meta/video/EError.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/sdk/RewardedVideoNetwork.h"
#include "server/UserModel.h"
#include "server/analytics/ClosedVideo.h"
#include "server/analytics/DesignEvent.h"
#include "server/analytics/EndedVideo.h"
#include "server/analytics/FailedVideo.h"
#include "server/analytics/IAnalyticsProvider.h"
#include "server/analytics/RewardedVideo.h"
#include "server/analytics/StartedVideo.h"

namespace meta::video {

using platform::engine::Log;

namespace {
constexpr const char* kRewardedVideo = "Rewarded Video";
}

platform::di::NeedList AdNetworkVideoProvider::Needs()
{
    using platform::di::Need;
    // All four are optional, so each use below checks for null: without analytics or a bus the
    // videos still play and only the reports are dropped.
    return {Need::Optional<AdNetworkSettings>(), Need::Optional<server::UserModel>(),
            Need::Optional<server::analytics::IAnalyticsProvider>(), Need::Optional<kernel::IMessageBus>()};
}

void AdNetworkVideoProvider::Inject(platform::di::Container& container)
{
    _settings = container.TryResolve<AdNetworkSettings>();
    _userModel = container.TryResolve<server::UserModel>();
    _analyticsProvider = container.TryResolve<server::analytics::IAnalyticsProvider>();
    _messageBus = container.TryResolve<kernel::IMessageBus>();
}

void AdNetworkVideoProvider::SetNetwork(std::shared_ptr<platform::sdk::RewardedVideoNetwork> network)
{
    // The removers hold references to the old network's events, so they must run before that
    // network is let go.
    Dispose();
    _network = std::move(network);
}

platform::sdk::RewardedVideoNetwork& AdNetworkVideoProvider::Network()
{
    // Fetched on first use, so a network given through SetNetwork beforehand takes precedence over
    // the shared one.
    if (!_network) _network = platform::sdk::RewardedVideoNetwork::Shared();
    return *_network;
}

void AdNetworkVideoProvider::SendDesignEvent(const std::string& name, std::vector<std::string> categories) const
{
    if (!_analyticsProvider) return;
    _analyticsProvider->SendEvent(server::analytics::DesignEvent(name, std::nullopt, std::move(categories)));
}

void AdNetworkVideoProvider::Initialize()
{
    Log::Info("#Video# LocalAdNetwork adapter initializing...");
    _adProvider = EProvider::LocalAdNetwork;
    // Drops handlers from an earlier run; without this a second Initialize would report each event
    // twice.
    Dispose();
    auto& network = Network();
    // Adds a handler and stores its remover. The event is captured by reference, so the network
    // must outlive the stored remover; _network keeps a share of it.
    auto keep = [this](auto& event, auto handler) {
        const auto id = event.Add(std::move(handler));
        _unregister.push_back([&event, id] { event.Remove(id); });
    };
    // All handlers are in place before Init, so an event raised while the network starts is not
    // missed.
    keep(network.onRewardedVideoAdStarted, [this] { OnPlaybackStarted(); });
    keep(network.onRewardedVideoAdEnded, [this] { OnPlaybackEnded(); });
    keep(network.onRewardedVideoAdShowFailed, [this](int code) { OnShowFailed(code); });
    keep(network.onRewardedVideoAdOpened, [this] { OnOpened(); });
    keep(network.onRewardedVideoAdClosed, [this] { OnClosed(); });
    keep(network.onRewardedVideoAdRewarded, [this] { OnRewarded(); });
    keep(network.onRewardedVideoAvailabilityChanged, [this](bool available) { OnAvailabilityChanged(available); });
    keep(network.onOfferwallOpened, [this] {
        // The callback is looked up when the event fires, so the system may set or replace it
        // after Initialize.
        if (OnOfferwallOpened) OnOfferwallOpened();
    });
    keep(network.onOfferwallClosed, [this] {
        if (OnOfferwallClosed) OnOfferwallClosed();
    });

    network.SetClientSideCallbacks(true);
    auto* app = platform::engine::Application::TryCurrent();
    // Adapter debugging and the integration check run only in development builds; with no current
    // application they are skipped.
    if (app && app->Facts().developmentBuild) {
        network.SetAdaptersDebug(true);
        network.ValidateIntegration();
    }
    // Without a user model the network gets an empty user id.
    const std::string userId = _userModel ? _userModel->id_user : std::string();
    network.SetUserId(userId);
    if (!_settings) Log::Error("#Video# AdNetworkSettings are not bound; the ad network starts without an app key.");
    network.Init(_settings ? _settings->gameId() : std::string(), userId);
    network.ShouldTrackNetworkState(true);
}

void AdNetworkVideoProvider::Dispose()
{
    // The handlers capture this object, so they have to be removed before it is destroyed. The
    // list is then emptied, which makes a repeated call harmless.
    for (auto& remove : _unregister) remove();
    _unregister.clear();
}

void AdNetworkVideoProvider::SetUserId(const std::string& userId) { Network().SetUserId(userId); }

// The remembered flag is enough for a yes; only when it is false is the network asked directly.
bool AdNetworkVideoProvider::IsVideoAvailable() { return _isVideoAvailable || Network().IsRewardedVideoAvailable(); }

void AdNetworkVideoProvider::PreloadVideo() { Log::Info("#Video# LocalAdNetwork loads its videos by itself."); }

bool AdNetworkVideoProvider::ShowVideo()
{
    if (!IsVideoAvailable()) {
        // Reported as the network's failure would be, but without the failure callback: the refusal is the
        // answer, and the system goes on to the next adapter.
        const int code = static_cast<int>(EError::VideoNotLoaded);
        SendDesignEvent(ErrorCodeName(code), {"Video", kNetworkName, kRewardedVideo, "Failed"});
        if (_messageBus) _messageBus->Notify(server::analytics::FailedVideo{});
        return false;
    }
    // Cleared before each show, so a reward from the previous video cannot count for this one.
    _isVideoRewarded = false;
    Network().ShowRewardedVideo();
    // True means only that the request was passed on; a failure to play comes later through
    // OnShowFailed.
    return true;
}

bool AdNetworkVideoProvider::ShowOfferWall()
{
    auto& network = Network();
    network.ShowOfferwall();
    // The show request is made in either case, and the answer is the availability read after it.
    return network.IsOfferwallAvailable();
}

bool AdNetworkVideoProvider::IsOfferwallAvailable() { return Network().IsOfferwallAvailable(); }

void AdNetworkVideoProvider::OnApplicationPause(bool paused)
{
    // Before a network is in use there is nothing to pause, and calling Network() here would fetch
    // the shared one just for that.
    if (_network || !_unregister.empty()) Network().OnApplicationPause(paused);
}

void AdNetworkVideoProvider::OnPlaybackStarted()
{
    SendDesignEvent("Started", {"Video", kNetworkName, kRewardedVideo});
    if (_messageBus) _messageBus->Notify(server::analytics::StartedVideo("Video"));
}

void AdNetworkVideoProvider::OnPlaybackEnded()
{
    SendDesignEvent("Ended", {"Video", kNetworkName, kRewardedVideo});
    if (_messageBus) _messageBus->Notify(server::analytics::EndedVideo{});
}

void AdNetworkVideoProvider::OnRewarded()
{
    SendDesignEvent("Rewarded", {"Video", kNetworkName, kRewardedVideo});
    if (_messageBus) _messageBus->Notify(server::analytics::RewardedVideo{});
    // OnClosed reads this flag, so the reward event has to come before the close event to be
    // counted.
    _isVideoRewarded = true;
}

void AdNetworkVideoProvider::OnOpened()
{
    SendDesignEvent("Opened", {"Video", kNetworkName, kRewardedVideo});
    // Posts the same message type as OnPlaybackStarted but with another label, so a video that
    // raises both events sends two StartedVideo messages, told apart by that label.
    if (_messageBus) _messageBus->Notify(server::analytics::StartedVideo(kRewardedVideo));
}

void AdNetworkVideoProvider::OnClosed()
{
    if (_messageBus) _messageBus->Notify(server::analytics::ClosedVideo(kRewardedVideo));
    SendDesignEvent("Closed", {"Video", kNetworkName, kRewardedVideo});
    // The end of a showing is reported here and not in OnPlaybackEnded, as the reward result is
    // passed on at the close.
    if (OnVideoFinishedAction) OnVideoFinishedAction(ToString(AdProvider()), _isVideoRewarded);
}

void AdNetworkVideoProvider::OnAvailabilityChanged(bool available)
{
    // Stored before the callbacks run, so a callback that asks IsVideoAvailable sees the new
    // value.
    _isVideoAvailable = available;
    if (available) {
        // Only arrival is sent to analytics, and its first category is "Videos", not the "Video"
        // of the other events.
        SendDesignEvent("Received", {"Videos", kNetworkName, kRewardedVideo});
        if (OnVideoReceivedAction) OnVideoReceivedAction();
    } else if (OnVideoNotReceivedAction) {
        OnVideoNotReceivedAction();
    }
}

void AdNetworkVideoProvider::OnShowFailed(int code)
{
    SendDesignEvent(ErrorCodeName(code), {"Video", kNetworkName, kRewardedVideo, "Failed"});
    if (_messageBus) _messageBus->Notify(server::analytics::FailedVideo{});
    // Unlike a refusal in ShowVideo, this failure comes after the system was told the show had
    // begun, so the callback is its only notice.
    if (OnVideoPlaybackFailed) OnVideoPlaybackFailed();
}

} // namespace meta::video

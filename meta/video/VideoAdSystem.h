#pragma once

#include "meta/video/EProvider.h"
#include "meta/video/VideoAdProvider.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace server {
class UserModel;
class ServerTimeController;
} // namespace server
namespace server::gamedata {
class IGameStaticModel;
struct ConfigurationStaticModel;
}
namespace server::analytics {
class IAnalyticsProvider;
}

namespace meta::video {

// The rewarded-video component of the run: it keeps today's count of videos against the configured
// cap, asks the ad-network adapters for videos in the configured order, turns each outcome into one
// callback to the requester and one analytics event, and preloads the next video after every show.
// One video shows at a time. Main thread only.
class VideoAdSystem : public platform::engine::Component, public platform::di::IInjectable {
public:
    static constexpr const char* kWatchedVideosKey = "VideoAdSystem_watchedVideos";
    static constexpr const char* kLastResetDateKey = "VideoAdSystem_lastWatchedVideosResetDate";

    using BoolCallback = std::function<void(bool)>;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    // The daily reset, the provider order and the adapters' wiring. May run more than once.
    void Initialize();
    // Asks every adapter to get a video ready; `onVideoReceived` hears whether one came.
    void PreloadVideo(BoolCallback onVideoReceived = nullptr);
    // Asks for a video for `context`; `onVideoShown` hears true when it was watched to its reward and false
    // otherwise. A request while another video shows is dropped without an answer.
    void ShowVideo(const std::string& context, BoolCallback onVideoShown = nullptr);
    // False once today's cap is reached; otherwise true when some adapter has a video ready.
    bool IsVideoAvailable();
    // The offerwall of the first configured network that has one (an empty order has none).
    bool ShowOfferwall(std::function<void()> onOpened, std::function<void()> onClosed);
    bool IsOfferwallAvailable();

    // The adapters' outcomes.
    void OnVideoReceived();
    void OnVideoNotReceived();
    void OnVideoFinishes(const std::string& adProviderId, bool rewarded);
    void OnVideoCanceled();
    void OnVideoFailed();
    void OnOfferwallOpened();
    void OnOfferwallClosed();

    // Videos finished today.
    std::int32_t WatchedVideos() const;
    bool IsShowingVideo() const { return _showingVideo; }
    const std::vector<EProvider>& AdProvidersOrder() const { return _adProvidersOrder; }
    const std::string& Context() const { return _context; }

    std::vector<platform::engine::Handle<VideoAdProvider>> adProviders;

    static void JsonFields(platform::json::FieldList<VideoAdSystem>& f)
    {
        f.Field("adProviders", &VideoAdSystem::adProviders);
    }

private:
    std::shared_ptr<server::gamedata::ConfigurationStaticModel> Config() const;
    bool VideoAdsEnabled() const;
    std::int32_t MaxDailyVideoAds() const;
    bool DailyCapReached() const;
    void ResetDailyCountIfNewDay();
    std::int32_t ServerNow() const;
    // The adapters of the configured networks, network by network.
    std::vector<VideoAdProvider*> ConfiguredProviders() const;
    // The adapters in the order a video request walks them: the configured order, else array order.
    std::vector<VideoAdProvider*> OrderedProviders() const;
    std::vector<VideoAdProvider*> PresentProviders() const;
    void CallShown(bool shown);
    void SendVideoAdEvent(int action, const std::string& zone, const std::string& provider) const;

    std::shared_ptr<server::UserModel> _userModel;
    std::shared_ptr<server::gamedata::IGameStaticModel> _gameStaticModel;
    std::shared_ptr<server::ServerTimeController> _serverTime;
    std::shared_ptr<server::analytics::IAnalyticsProvider> _analyticsProvider;

    BoolCallback _onVideoReceivedAction;
    BoolCallback _onVideoShownAction;
    std::function<void()> _onOferwallOpenedAction;
    std::function<void()> _onOferwallClosedAction;
    int _adProviderReplies = 0;
    bool _adProviderTracked = false;
    std::string _context;
    bool _showingVideo = false;
    std::vector<EProvider> _adProvidersOrder;
    bool _missingConfigLogged = false;
};

} // namespace meta::video

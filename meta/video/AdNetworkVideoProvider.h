#pragma once

#include "meta/video/VideoAdProvider.h"
#include "platform/di/IInjectable.h"
#include "platform/json/FieldList.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::sdk {
class RewardedVideoNetwork;
}
namespace server {
class UserModel;
}
namespace server::analytics {
class IAnalyticsProvider;
}
namespace kernel {
class IMessageBus;
}

namespace meta::video {

class AdNetworkSettings;

// The adapter over the rewarded-video ad network: it forwards the system's requests to the network and
// turns each network event into its design event, its bus event and the system's callback.
class AdNetworkVideoProvider : public VideoAdProvider, public platform::di::IInjectable {
public:
    // The network's name in analytics categories.
    static constexpr const char* kNetworkName = "LocalAdNetwork";

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void SetUserId(const std::string& userId) override;
    bool IsVideoAvailable() override;
    void SetIsVideoAvailable(bool available) override { _isVideoAvailable = available; }
    // May run more than once: the handlers are removed before they are added again, so each network
    // event reaches the system once.
    void Initialize() override;
    void Dispose() override;
    void PreloadVideo() override;
    bool ShowVideo() override;
    bool ShowOfferWall() override;
    bool IsOfferwallAvailable() override;

    void OnApplicationPause(bool paused) override;
    void OnDestroy() override { Dispose(); }

    // The network this adapter talks to (the shared stand-in unless a test gives its own).
    void SetNetwork(std::shared_ptr<platform::sdk::RewardedVideoNetwork> network);
    platform::sdk::RewardedVideoNetwork& Network();
    bool IsVideoRewarded() const { return _isVideoRewarded; }

    static void JsonFields(platform::json::FieldList<AdNetworkVideoProvider>&) {}

private:
    void SendDesignEvent(const std::string& name, std::vector<std::string> categories) const;
    void OnPlaybackStarted();
    void OnPlaybackEnded();
    void OnRewarded();
    void OnOpened();
    void OnClosed();
    void OnAvailabilityChanged(bool available);
    void OnShowFailed(int code);

    std::shared_ptr<AdNetworkSettings> _settings;
    std::shared_ptr<server::UserModel> _userModel;
    std::shared_ptr<server::analytics::IAnalyticsProvider> _analyticsProvider;
    std::shared_ptr<kernel::IMessageBus> _messageBus;
    std::shared_ptr<platform::sdk::RewardedVideoNetwork> _network;
    // One remover per registered handler.
    std::vector<std::function<void()>> _unregister;
    bool _isVideoAvailable = false;
    bool _isVideoRewarded = false;
};

} // namespace meta::video

#pragma once

#include "meta/video/IVideoAdProvider.h"
#include "platform/engine/Component.h"

#include <functional>
#include <string>

namespace meta::video {

// Base of the ad-network adapters: a scene component that the video system lists, wires to its outcome
// handlers and asks for videos. The adapter reports every outcome through these callbacks, each of which
// may be empty.
class VideoAdProvider : public platform::engine::Component, public IVideoAdProvider {
public:
    std::function<void()> OnVideoReceivedAction;
    std::function<void()> OnVideoNotReceivedAction;
    // (the adapter's network name, whether the reward was granted)
    std::function<void(const std::string&, bool)> OnVideoFinishedAction;
    std::function<void()> OnVideoCanceledAction;
    std::function<void()> OnVideoPlaybackFailed;
    std::function<void()> OnOfferwallOpened;
    std::function<void()> OnOfferwallClosed;

    EProvider AdProvider() const override { return _adProvider; }
    void SetUserId(const std::string& userId) override = 0;
    bool IsVideoAvailable() override = 0;
    virtual void SetIsVideoAvailable(bool available) = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    void PreloadVideo() override = 0;
    bool ShowVideo() override = 0;
    // True when the offerwall is there to be shown.
    virtual bool ShowOfferWall() = 0;
    virtual bool IsOfferwallAvailable() = 0;

protected:
    EProvider _adProvider = EProvider::None;
};

} // namespace meta::video

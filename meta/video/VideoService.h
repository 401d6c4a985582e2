#pragma once

#include "meta/video/IVideoProfitsService.h"
#include "meta/video/IVideoService.h"
#include "platform/di/IInjectable.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kernel {
class ITimeService;
}

namespace meta::video {
class VideoAdSystem;
}

namespace meta::video::Primary {

// The video module: it asks the run's video system for a video and decides the outcome by the system's
// answer or by the time the player spent away in the video. Every request is answered exactly once.
class VideoService final : public IVideoService, public platform::di::IInjectable {
public:
    // A video left unrewarded after at least this many seconds still counts as watched.
    static constexpr std::int32_t MIN_TIME_FOR_SUCCESS = 15;
    static constexpr const char* kTotalVideosWatchedKey = "TOTAL_VIDEOS_WATCHED";

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    std::int32_t TotalVideosWatched() const override;
    bool HasVideo() override;
    void Initialize() override;
    void Dispose() override;
    void WatchVideo(const std::string& context, std::shared_ptr<IVideoEventsListener> listener) override;
    void Tick(float deltaTime) override;

private:
    void OnVideoShown(bool success);
    std::int32_t Now() const;

    std::shared_ptr<VideoAdSystem> _videoSystem;
    std::shared_ptr<kernel::ITimeService> _timeService;
    std::shared_ptr<Secondary::IVideoProfitsService> _videoProfitsService;
    std::shared_ptr<IVideoEventsListener> _listener;
    bool _pending = false;
    // The run's video system outlives a game scene's module: its kept callback reaches this one only while
    // it exists.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    std::int32_t _videoStartTime = 0;
};

} // namespace meta::video::Primary

/*
 * Turns a request for a video into one answer to its listener. WatchVideo stores the listener and
 * the start time and passes the request to the video system, whose outcome returns through
 * OnVideoShown. _pending is set between the two, and Dispose clears it, so an outcome arriving
 * afterwards is ignored.
 */
#include "meta/video/VideoService.h"

#include "kernel/time/ITimeService.h"
#include "meta/video/VideoAdSystem.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"

#include <chrono>

namespace meta::video::Primary {

using platform::engine::Log;

namespace {
platform::engine::Preferences* Prefs()
{
    auto* app = platform::engine::Application::TryCurrent();
    return app ? &app->Prefs() : nullptr;
}
} // namespace

platform::di::NeedList VideoService::Needs()
{
    using platform::di::Need;
    return {Need::Optional<VideoAdSystem>(), Need::Optional<kernel::ITimeService>(),
            Need::Of<Secondary::IVideoProfitsService>()};
}

void VideoService::Inject(platform::di::Container& container)
{
    // The video system and the time service may be absent, but the profits service is a firm need,
    // hence Resolve.
    _videoSystem = container.TryResolve<VideoAdSystem>();
    _timeService = container.TryResolve<kernel::ITimeService>();
    _videoProfitsService = container.Resolve<Secondary::IVideoProfitsService>();
}

std::int32_t VideoService::Now() const
{
    if (_timeService) return _timeService->RealTime();
    return static_cast<std::int32_t>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
}

std::int32_t VideoService::TotalVideosWatched() const
{
    auto* prefs = Prefs();
    return prefs ? prefs->GetInt(kTotalVideosWatchedKey, 0) : 0;
}

bool VideoService::HasVideo() { return _videoSystem && _videoSystem->IsVideoAvailable(); }

void VideoService::Initialize()
{
    if (_videoSystem) _videoSystem->Initialize();
    else Log::Warning("#Video# No video system in this run; rewarded videos are not offered.");
}

void VideoService::Dispose()
{
    _listener = nullptr;
    _pending = false;
}

void VideoService::WatchVideo(const std::string& context, std::shared_ptr<IVideoEventsListener> listener)
{
    // Everything is set before ShowVideo, which may answer within the call. If the system drops
    // this request because a video is showing, the earlier callback still ends in OnVideoShown and
    // answers the listener stored here.
    _listener = std::move(listener);
    _pending = true;
    _videoStartTime = Now();
    if (!_videoSystem) {
        OnVideoShown(false);
        return;
    }
    // The system keeps the callback and may run it after this service is gone; the lock then fails
    // and `this` is not touched.
    std::weak_ptr<bool> alive = _alive;
    _videoSystem->ShowVideo(context, [this, alive](bool success) {
        if (alive.lock()) OnVideoShown(success);
    });
}

void VideoService::OnVideoShown(bool success)
{
    // The system passes on every outcome the network reports for a video; a request already answered
    // (a "no video" during the show, then its close) must not be rewarded a second time.
    if (!_pending) {
        Log::Info("#Video# Ignoring a further outcome of the same video.");
        return;
    }
    // Cleared before the listener runs, so a listener that asks for another video from its answer
    // does not lose the new request.
    _pending = false;
    std::shared_ptr<IVideoEventsListener> listener = std::move(_listener);
    _listener = nullptr;
    const std::int32_t elapsed = Now() - _videoStartTime;
    // A false outcome still counts once enough time has passed: a start of 1000 and an end of 1040
    // give 40, which is enough if MIN_TIME_FOR_SUCCESS is 40 or less.
    if (success || elapsed >= MIN_TIME_FOR_SUCCESS) {
        // Written before the listener is told, so it already reads the new total.
        if (auto* prefs = Prefs()) prefs->SetInt(kTotalVideosWatchedKey, prefs->GetInt(kTotalVideosWatchedKey, 0) + 1);
        if (listener) listener->OnVideoFinished();
    } else if (listener) {
        listener->OnVideoCanceled();
    }
}

void VideoService::Tick(float deltaTime)
{
    if (_videoProfitsService) _videoProfitsService->Tick(deltaTime);
}

} // namespace meta::video::Primary

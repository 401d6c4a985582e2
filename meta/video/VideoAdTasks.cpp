/*
 * Wraps two steps of the video system as tasks: one initialises it and completes within the same
 * call, the other completes when the preload is answered. Both complete at once when no system is
 * bound.
 */
#include "meta/video/TaskInitVideoAds.h"
#include "meta/video/TaskPreloadVideoAd.h"
#include "meta/video/VideoAdSystem.h"

#include "platform/di/Container.h"
#include "platform/engine/Log.h"

namespace meta::video {

platform::di::NeedList TaskInitVideoAds::Needs()
{
    // The base class's needs stay in the list because Inject also runs the base injection.
    platform::di::NeedList needs = kernel::Task::Needs();
    needs.push_back(platform::di::Need::Optional<VideoAdSystem>());
    return needs;
}

void TaskInitVideoAds::Inject(platform::di::Container& container)
{
    kernel::Task::Inject(container);
    _videoAdSystem = container.TryResolve<VideoAdSystem>();
}

void TaskInitVideoAds::DoStart()
{
    if (_videoAdSystem) _videoAdSystem->Initialize();
    else platform::engine::Log::Warning("#Video# No video system is bound; video ads are not initialised.");
    Complete();
}

platform::di::NeedList TaskPreloadVideoAd::Needs()
{
    platform::di::NeedList needs = kernel::Task::Needs();
    needs.push_back(platform::di::Need::Optional<VideoAdSystem>());
    return needs;
}

void TaskPreloadVideoAd::Inject(platform::di::Container& container)
{
    kernel::Task::Inject(container);
    _videoAdSystem = container.TryResolve<VideoAdSystem>();
}

void TaskPreloadVideoAd::DoStart()
{
    // Without a system no callback would ever arrive, so the task must complete here.
    if (!_videoAdSystem) {
        Complete();
        return;
    }
    // The system stores the callback, so it captures a handle that can be checked instead of a
    // bare pointer. With ads disabled or the cap reached, the answer comes before PreloadVideo
    // returns.
    platform::engine::Handle<TaskPreloadVideoAd> self(this);
    _videoAdSystem->PreloadVideo([self](bool) {
        // The answer may come after a restart stopped this task, or after it was destroyed.
        if (TaskPreloadVideoAd* task = self.get(); task && !task->IsCompleted()) task->Complete();
    });
}

} // namespace meta::video

#pragma once

#include "kernel/tasks/Task.h"

#include <memory>

namespace meta::video {

class VideoAdSystem;

// Asks for the first video and completes on the answer, whatever it is. Not a boot task: a network that
// never answers must not hold the boot.
class TaskPreloadVideoAd : public kernel::Task {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    void DoStart() override;

    std::shared_ptr<VideoAdSystem> _videoAdSystem;

    static void JsonFields(platform::json::FieldList<TaskPreloadVideoAd>& f) { f.Base<kernel::Task>(); }
};

} // namespace meta::video

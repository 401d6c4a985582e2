#pragma once

#include "kernel/tasks/Task.h"

#include <memory>

namespace meta::video {

class VideoAdSystem;

// Initialises the run's video system once the user is known.
class TaskInitVideoAds : public kernel::Task {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    void DoStart() override;

    std::shared_ptr<VideoAdSystem> _videoAdSystem;

    static void JsonFields(platform::json::FieldList<TaskInitVideoAds>& f) { f.Base<kernel::Task>(); }
};

} // namespace meta::video

#pragma once

#include "kernel/tasks/Task.h"

#include <memory>

namespace game::districts {
class IDistrictsUnlockViewService;
}

namespace game {

// Shows the unlock marker of the next district to unlock, or hides it.
class TaskRefreshDistrictUnlockView : public kernel::Task {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    void DoStart() override;
    static void JsonFields(platform::json::FieldList<TaskRefreshDistrictUnlockView>& f) { f.Base<kernel::Task>(); }

private:
    std::shared_ptr<districts::IDistrictsUnlockViewService> _viewService;
};

} // namespace game

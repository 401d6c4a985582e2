#pragma once

#include "kernel/tasks/Task.h"

#include <memory>

namespace game::districts {
class IDistrictsSystem;
}

namespace game {

// Spawns the units of every unlocked district's station for the loaded vehicle levels.
class TaskSpawnUnits : public kernel::Task {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    void DoStart() override;
    static void JsonFields(platform::json::FieldList<TaskSpawnUnits>& f) { f.Base<kernel::Task>(); }

private:
    std::shared_ptr<districts::IDistrictsSystem> _districtsSystem;
};

} // namespace game

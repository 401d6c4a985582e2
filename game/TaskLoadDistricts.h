#pragma once

#include "kernel/tasks/Task.h"
#include "platform/engine/Task.h"

#include <memory>

namespace game::districts {
class IDistrictsSystem;
}
namespace game::currencies {
class IMoneyPerSecondService;
}
namespace scene {
class IFogOfWarService;
class ICameraService;
} // namespace scene

namespace game {

// Loads and binds the unlocked districts' scenes one after another, then refreshes the fog, the camera
// limits and money per second; it completes when all of that has ended.
class TaskLoadDistricts : public kernel::Task {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    void DoStart() override;
    static void JsonFields(platform::json::FieldList<TaskLoadDistricts>& f) { f.Base<kernel::Task>(); }

private:
    platform::engine::Task<void> LoadDistricts();

    std::shared_ptr<districts::IDistrictsSystem> _districts;
    std::shared_ptr<scene::IFogOfWarService> _fogOfWarService;
    std::shared_ptr<scene::ICameraService> _cameraService;
    std::shared_ptr<currencies::IMoneyPerSecondService> _moneyPerSecond;
    platform::engine::Task<void> _routine;
};

} // namespace game

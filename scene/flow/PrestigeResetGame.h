#pragma once

#include "platform/fsm/FsmAction.h"

#include <memory>

namespace game {
class IPrestigeResetService;
class IPrestigeService;
} // namespace game
namespace kernel {
class ISaveService;
}
namespace meta::statistics::Primary {
class IStatisticsSystem;
}

namespace scene {
class ICameraService;
class ITravelService;
} // namespace scene

namespace scene::flow {

// Run by the game flow after a prestige level-up: records the level, centres the camera, resets the
// city, saves the reset state and sets off for the new city without waiting for the journey.
class PrestigeResetGame final : public platform::fsm::FsmAction {
public:
    void Inject(platform::di::Container& container) override;
    void OnEnter() override;

private:
    std::shared_ptr<kernel::ISaveService> _saveService;
    std::shared_ptr<game::IPrestigeResetService> _prestigeResetService;
    std::shared_ptr<game::IPrestigeService> _prestigeService;
    std::shared_ptr<ITravelService> _travelService;
    std::shared_ptr<meta::statistics::Primary::IStatisticsSystem> _statisticsSystem;
    std::shared_ptr<ICameraService> _cameraService;
};

} // namespace scene::flow

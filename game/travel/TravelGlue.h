#pragma once

#include "platform/di/IInjectable.h"
#include "scene/ITravelPorts.h"

#include <memory>

namespace kernel {
class Kernel;
class IMusicService;
} // namespace kernel
namespace ui {
class FireUISystem;
}
namespace game::generators {
class IGeneratorsSystem;
}
namespace game::districts {
class IDistrictsUnlockViewService;
}

namespace game {

class GameSystem;

// The journey's change of scene: the game scene is left and entered again behind the prestige loading
// screen. Without the scene's record the journey ends there and the game plays on instead of staying paused.
class TravelSceneChangerService final : public scene::ITravelSceneChangerService, public platform::di::IInjectable {
public:
    static constexpr const char* SCENE_NAME = "Ravi - Vezo";

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    platform::engine::Task<void> TravelToCityScene() override;

private:
    std::shared_ptr<ui::FireUISystem> _uiSystem;
    std::shared_ptr<kernel::Kernel> _kernel;
    std::shared_ptr<GameSystem> _gameSystem;
};

// Before the journey the world stops and the music with it; after it the first truck has a level, the
// music plays and the next district's unlock marker is shown.
class TravelEventsListener final : public scene::ITravelEventsListener, public platform::di::IInjectable {
public:
    static constexpr const char* FIRST_TRUCK = "D01_TRUCK_01";

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    platform::engine::Task<void> OnTravelStarted() override;
    platform::engine::Task<void> OnTravelFinished() override;

private:
    std::shared_ptr<GameSystem> _gameSystem;
    std::shared_ptr<kernel::IMusicService> _musicService;
    std::shared_ptr<generators::IGeneratorsSystem> _generatorsSystem;
    std::shared_ptr<districts::IDistrictsUnlockViewService> _districtsUnlockViewService;
};

} // namespace game

#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/di/IInjectable.h"
#include "platform/engine/Event.h"
#include "scene/ISelectService.h"

namespace game {
class ISelectSettings;
}
namespace game::buildings {
class IBuildingsSystem;
class IBuildingController;
} // namespace game::buildings
namespace platform::gestures {
class Gestures;
}

namespace scene {

class ISelectCameraService;
class ISelectEventsListener;

// Turns touches on the city into selections: a finger touching down reports the fire station under
// it at once; a completed tap reports the buildings under it, those holding money first. Touches
// over the interface select nothing.
class SelectService final : public ISelectService, public platform::di::IInjectable {
public:
    SelectService() = default;
    // A container torn down without disposing its services must not leave the tap handler behind.
    ~SelectService() override { Dispose(); }
    SelectService(const SelectService&) = delete;
    SelectService& operator=(const SelectService&) = delete;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void Initialize() override;
    void Dispose() override;
    void Tick(float deltaTime) override;
    void Select(const glm::vec2& screenPoint) override;

    void OnSimpleTap(glm::vec2 position);

private:
    std::shared_ptr<ISelectCameraService> _cameraService;
    std::shared_ptr<game::ISelectSettings> _settings;
    std::shared_ptr<game::buildings::IBuildingsSystem> _buildingsSystem;
    std::shared_ptr<ISelectEventsListener> _listener;
    bool _onlyFireStation = false;

    platform::gestures::Gestures* _gestures = nullptr;
    platform::engine::Event<glm::vec2>::Id _tapId = 0;
    struct Candidate {
        std::shared_ptr<game::buildings::IBuildingController> building;
        bool hasMoney = false;
    };
    std::vector<Candidate> _candidates;
};

} // namespace scene

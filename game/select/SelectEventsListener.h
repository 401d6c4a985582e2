#pragma once

#include "platform/di/IInjectable.h"
#include "scene/ISelectEventsListener.h"

#include <memory>
#include <string>

namespace ui {
class FireUISystem;
class FilteredInputModule;
class SquareMenuController;
} // namespace ui
namespace meta {
class IGameplayEventsListener;
}
namespace meta::statistics::Primary {
class IStatisticsSystem;
}
namespace kernel {
class ISoundService;
}
namespace scene {
class ICameraService;
}
namespace game::currencies {
class ICurrenciesCollectService;
}
namespace game::squares {
class ISquaresSystem;
}

namespace game {

class IGlobalsService;

// What a tap on the city does: a building gives its money, else its parts, else opens its square's
// menu; a station gets a fixed pour of water. Taps the input filter holds back do nothing.
class SelectEventsListener final : public scene::ISelectEventsListener, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void OnBuildingSelected(buildings::IBuildingController& building) override;
    void OnSpecialBuildingSelected(buildings::SpecialBuildingController& specialBuilding) override;
    void OnFireStationSelected(stations::FireStationController& fireStation) override;

    // "TAP_BASE_FILL" of the balance.
    float CalculateWaterFillPerTap() const;

private:
    bool PassesFilter(const std::string& id) const;
    void OnSelected(buildings::IBuildingController& building, bool special);

    std::shared_ptr<ui::FireUISystem> _uiSystem;
    std::shared_ptr<currencies::ICurrenciesCollectService> _collectService;
    std::shared_ptr<ui::FilteredInputModule> _inputModule;
    std::shared_ptr<meta::IGameplayEventsListener> _gameplayEventsListener;
    std::shared_ptr<scene::ICameraService> _cameraService;
    std::shared_ptr<IGlobalsService> _globals;
    std::shared_ptr<kernel::ISoundService> _soundService;
    std::shared_ptr<meta::statistics::Primary::IStatisticsSystem> _statisticsSystem;
    std::shared_ptr<squares::ISquaresSystem> _squaresSystem;
    std::shared_ptr<ui::SquareMenuController> _squareMenuController;
};

// The selection's camera is the city camera.
class SelectCameraService final : public scene::ISelectCameraService, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    platform::engine::Camera* FindWorldCamera() const override;

private:
    std::shared_ptr<scene::ICameraService> _cameraService;
};

} // namespace game

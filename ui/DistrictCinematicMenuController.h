#pragma once

#include "ui/DistrictCinematicMenu.h"
#include "ui/MenuController.h"

#include <functional>

namespace game::districts {
class DistrictController;
}
namespace kernel {
class IFsm;
}

namespace ui {

// The overlay over a new district's cinematic. It plays for a fixed time and then tells the cinematic
// machine, as its animation would.
class DistrictCinematicMenuController : public MenuController<DistrictCinematicMenu> {
public:
    static constexpr float kShowSeconds = 2.0f;

    void SetDistrict(game::districts::DistrictController* district) { _district = district; }
    game::districts::DistrictController* District() const { return _district; }
    // From hidden: shows the overlay, and "FINISHED" goes to the cinematic machine kShowSeconds later.
    // While it is up (the second show of a district load): nothing.
    void Show();
    void Hide();
    // Advanced with the interface.
    void Tick(float deltaTime);

    // The machine told when the overlay has played; looked up when it is needed.
    std::function<kernel::IFsm*()> cinematicFlow;
    int shows = 0;

private:
    game::districts::DistrictController* _district = nullptr;
    bool _requested = false;
    float _untilFinished = -1.0f;
};

} // namespace ui

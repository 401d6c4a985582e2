#pragma once

#include <functional>
#include <memory>

namespace game::districts {
class DistrictController;
}
namespace kernel {
class IFsm;
}

namespace ui {

// The district cinematic overlay. Headless it draws nothing; it plays for a fixed time and then
// tells the cinematic machine, as its animation would.
class DistrictCinematicMenuController {
public:
    static constexpr float kShowSeconds = 2.0f;

    void SetDistrict(game::districts::DistrictController* district) { _district = district; }
    game::districts::DistrictController* District() const { return _district; }
    // Shown while hidden: "FINISHED" goes to the cinematic machine kShowSeconds later. Shown while
    // visible: nothing.
    void Show();
    void Hide();
    bool IsVisible() const { return _visible; }
    // Advanced with the interface.
    void Tick(float deltaTime);

    // The machine told when the overlay has played; looked up when it is needed.
    std::function<kernel::IFsm*()> cinematicFlow;
    int shows = 0;

private:
    game::districts::DistrictController* _district = nullptr;
    bool _visible = false;
    float _untilFinished = -1.0f;
};

// The disaster cinematic overlay.
class DisasterCinematicMenuController {
public:
    void Show() { _visible = true; }
    // Hides the overlay and calls back once it is hidden (at once, headless).
    void HideMenu(const std::function<void()>& onHidden)
    {
        _visible = false;
        if (onHidden) onHidden();
    }
    bool IsVisible() const { return _visible; }

private:
    bool _visible = false;
};

} // namespace ui

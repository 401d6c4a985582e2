#pragma once

namespace game::districts {
class DistrictController;
}

namespace ui {

// What a district card asks of the districts screen's controller.
class IDistrictsMenuEventsListener {
public:
    virtual ~IDistrictsMenuEventsListener() = default;
    // The unlock button: the district cinematic pays and unlocks, not the screen.
    virtual void OnDistrictUnlockClick(game::districts::DistrictController& district) = 0;
    // The level-up button. False when nothing happened (the bar is not full, or the money is short).
    virtual bool OnDistrictLevelUp(game::districts::DistrictController& district) = 0;
};

} // namespace ui

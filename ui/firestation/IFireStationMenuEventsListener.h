#pragma once

namespace ui {

// What the station screen's own widgets ask of its controller.
class IFireStationMenuEventsListener {
public:
    virtual ~IFireStationMenuEventsListener() = default;
    virtual void OnWaterCapacityUpgraded() = 0;
    virtual void OnWaterGenerationUpgraded() = 0;
    virtual void OnUnlockCaptainButtonClick() = 0;
};

} // namespace ui

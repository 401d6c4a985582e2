#pragma once

namespace ui {

// What the settings screen's widgets ask of its controller.
class ISettingsMenuEventsListener {
public:
    virtual ~ISettingsMenuEventsListener() = default;
    virtual void OnGameServiceToggleChangeValue(bool isOn) = 0;
    virtual void OnContactButtonClick() = 0;
};

} // namespace ui

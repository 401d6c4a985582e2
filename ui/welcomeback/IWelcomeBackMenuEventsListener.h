#pragma once

namespace ui {

class ButtonBase;

// What the welcome-back screen reports to its controller.
class IWelcomeBackMenuEventsListener {
public:
    virtual ~IWelcomeBackMenuEventsListener() = default;
    // The button the money flies from.
    virtual void OnContinueButtonClicked(ButtonBase& button) = 0;
};

} // namespace ui

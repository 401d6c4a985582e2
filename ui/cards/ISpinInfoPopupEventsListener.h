#pragma once

namespace meta {
struct FireGachaSpinStaticModel;
}

namespace ui {

// The pack popup's buy action.
class ISpinInfoPopupEventsListener {
public:
    virtual ~ISpinInfoPopupEventsListener() = default;
    virtual void LaunchSpin(const meta::FireGachaSpinStaticModel& spin) = 0;
};

} // namespace ui

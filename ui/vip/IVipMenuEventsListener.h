#pragma once

namespace ui {

// The two ways a VIP visit ends.
class IVipMenuEventsListener {
public:
    virtual ~IVipMenuEventsListener() = default;
    virtual void OnVideoFinished() = 0;
    virtual void OnDismissButtonClicked() = 0;
};

} // namespace ui

#pragma once

namespace ui {

// What the prestige screen reports to its controller.
class IPrestigeMenuEventsListener {
public:
    virtual ~IPrestigeMenuEventsListener() = default;
    virtual void OnPrestigeButtonClick() = 0;
};

} // namespace ui

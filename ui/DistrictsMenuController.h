#pragma once

namespace ui {

// The districts screen, never shown in this build; the statistics listener refreshes it when visible.
class DistrictsMenuController {
public:
    virtual ~DistrictsMenuController() = default;
    virtual bool IsVisible() const { return visible; }
    virtual void Refresh() { ++refreshes; }
    bool visible = false;
    int refreshes = 0;
};

} // namespace ui

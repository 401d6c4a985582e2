#pragma once

#include "platform/tween/Sequence.h"

namespace ui {

// The loading popup shown while a server call runs.
class LoadingPopupController {
public:
    virtual ~LoadingPopupController() = default;
    virtual void ShowMenu();
    // Hides the popup and answers the hide sequence; callers append their completion step to it.
    // The popup counts as hidden once the sequence has played.
    virtual platform::tween::Sequence HideMenu();

    bool IsVisible() const { return visible_; }
    int shows = 0;
    int hides = 0;

private:
    bool visible_ = false;
};

} // namespace ui

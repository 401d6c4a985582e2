/*
 * Connects a menu's video button to the ad system, which the menu looks up when it initialises.
 */
#pragma once

#include <memory>

#include "platform/json/FieldList.h"
#include "ui/framework/Menu.h"

namespace platform::di {
class Container;
}
namespace meta::video {
class VideoAdSystem;
}

namespace devtools::samples {

// The template's main screen: its video button shows a rewarded video for "MAIN_MENU".
class MainMenu : public ui::Menu {
public:
    void OnVideoAdsButtonClick();

    // Lists only the base menu's fields, since both pointers are filled in at initialisation.
    static void JsonFields(platform::json::FieldList<MainMenu>& f) { f.Base<ui::Menu>(); }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override {}
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}
    // Show and hide add no animation of their own, so each hands back a new sequence as it is.
    platform::tween::Sequence ShowInternal() override { return NewSequence(); }
    platform::tween::Sequence HideInternal() override { return NewSequence(); }
    void ShowInstantlyInternal() override {}
    void HideInstantlyInternal() override {}

private:
    std::shared_ptr<platform::di::Container> _container;
    std::shared_ptr<meta::video::VideoAdSystem> _videoAdSystem;
};

} // namespace devtools::samples

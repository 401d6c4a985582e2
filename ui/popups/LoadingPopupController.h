#pragma once

#include "ui/MenuController.h"
#include "ui/popups/LoadingPopup.h"

#include <functional>
#include <string>

namespace ui {

// Shows the waiting popup; its callers hide it with HideMenu once the server has answered.
class LoadingPopupController : public MenuController<LoadingPopup> {
public:
    // Empty texts read "UI_LOADING" and "UI_WAITING_SERVER_TITLE". OnOpen runs once the popup is up,
    // where callers start their server call.
    platform::tween::Sequence ShowMenu(const std::string& titleText = {}, const std::string& descText = {},
                                       std::function<void()> OnOpen = nullptr);
};

} // namespace ui

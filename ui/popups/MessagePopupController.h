#pragma once

#include "ui/MenuController.h"
#include "ui/popups/MessagePopup.h"

#include <functional>

namespace ui {

class MessagePopupController : public MenuController<MessagePopup>, public IMessagePopupEventsListener {
public:
    // Only the last callback is kept; it runs once the popup has hidden.
    void Show(std::function<void()> onClosed);

    void OnOkButtonClick() override;
    void OnPopupClosed() override;

    std::function<void()> onClosed;

protected:
    void InitializeInternal() override;
    void PostHide() override { OnPopupClosed(); }
};

} // namespace ui

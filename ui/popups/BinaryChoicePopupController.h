#pragma once

#include "ui/MenuController.h"
#include "ui/popups/BinaryChoicePopup.h"

#include <functional>
#include <string>

namespace ui {

class BinaryChoicePopupController : public MenuController<BinaryChoicePopup>, public IBinaryChoicePopupEventsListener {
public:
    // An empty title reads "UI_WARNING_LIGHT"; the confirm button reads "UI_YES" beside a cancel button
    // and "UI_ACCEPT" alone. Only the last callbacks are kept; each runs once the popup has hidden.
    virtual platform::tween::Sequence ShowMenu(const std::string& titleText, const std::string& messageText,
                                               std::function<void()> onConfirmCallback = nullptr,
                                               std::function<void()> onCancelCallback = nullptr,
                                               bool showCancelButton = false);

    void OnConfirmButtonClicked() override;
    void OnCancelButtonClicked() override;

protected:
    void InitializeInternal() override;

private:
    void HideThen(const std::function<void()>& callback);

    std::function<void()> _onConfirmCallback;
    std::function<void()> _onCancelCallback;
};

} // namespace ui

#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ui {

// The two-choice popup. Headless, each show is kept with its texts; an empty title shows the
// "UI_WARNING_LIGHT" text of the "UI" sheet.
class BinaryChoicePopupController {
public:
    struct Shown {
        std::string title;
        std::string message;
        bool showCancelButton = false;
        std::function<void()> onConfirm;
        std::function<void()> onCancel;
    };

    virtual ~BinaryChoicePopupController() = default;
    virtual void ShowMenu(const std::string& titleText, const std::string& messageText,
                          std::function<void()> onConfirmCallback = nullptr,
                          std::function<void()> onCancelCallback = nullptr, bool showCancelButton = false);
    // Presses a button of the last popup shown (nothing when none is open); the popup closes.
    void Confirm();
    void Cancel();

    bool IsOpen() const { return open_; }
    std::vector<Shown> shown;

private:
    bool open_ = false;
};

} // namespace ui

#pragma once

#include "platform/di/IDisposable.h"
#include "ui/dialog/DialogData.h"

#include <functional>

namespace ui {

// The character dialogue the tutorials speak through.
class IDialogService : public platform::di::IDisposable {
public:
    ~IDialogService() override = default;
    // Shown, or on its way in or out: the player is not free on the main screen then.
    virtual bool IsVisible() const = 0;
    // Shows the line; `onLineDispatched` runs when the player dismisses it once it is complete.
    virtual void ShowDialog(const DialogData& data, std::function<void()> onLineDispatched) = 0;
    virtual void HideDialog(std::function<void()> onFinished) = 0;
};

} // namespace ui

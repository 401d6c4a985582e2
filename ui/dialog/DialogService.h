#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "ui/dialog/DialogPopup.h"
#include "ui/dialog/IDialogService.h"

#include <functional>

namespace ui {

// The dialogue over the one popup placed in the interface's scene. The popup is destroyed with its
// scene, so it is held by handle and every call does nothing once it is gone.
class DialogService : public IDialogService {
public:
    explicit DialogService(platform::engine::Handle<DialogPopup> dialogPopup);
    ~DialogService() override;

    bool IsVisible() const override;
    void ShowDialog(const DialogData& data, std::function<void()> onLineDispatched) override;
    void HideDialog(std::function<void()> onFinished) override;
    void Dispose() override;

    DialogPopup* Popup() const { return _dialogPopup.get(); }

private:
    void OnLineDismissed();

    platform::engine::Handle<DialogPopup> _dialogPopup;
    std::function<void()> _onDialogLineDismissed;
    bool _isSubscribedToEvents = false;
    platform::engine::Event<>::Id _dismissedId = 0;
};

} // namespace ui

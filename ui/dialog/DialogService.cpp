/*
 * Hands each dialogue line to a single popup and runs the caller's callback when that line is
 * dismissed. The constructor initializes the popup and subscribes to it, and Dispose undoes both.
 * The callback is stored before the popup is told to show, so it is in place however soon the
 * dismissal comes.
 */
#include "ui/dialog/DialogService.h"

#include "platform/engine/Log.h"

namespace ui {

DialogService::DialogService(platform::engine::Handle<DialogPopup> dialogPopup) : _dialogPopup(std::move(dialogPopup))
{
    DialogPopup* popup = _dialogPopup.get();
    if (!popup) {
        platform::engine::Log::Error("#UI# DialogService has no dialogue popup; no line will show.");
        return;
    }
    popup->Initialize();
    _dismissedId = popup->onLineDismissed.Add([this] { OnLineDismissed(); });
    _isSubscribedToEvents = true;
}

DialogService::~DialogService() { Dispose(); }

bool DialogService::IsVisible() const
{
    DialogPopup* popup = _dialogPopup.get();
    return popup && (popup->IsVisible() || popup->IsChangingVisibility());
}

void DialogService::ShowDialog(const DialogData& data, std::function<void()> onLineDispatched)
{
    _onDialogLineDismissed = std::move(onLineDispatched);
    if (DialogPopup* popup = _dialogPopup.get()) popup->SetDataAndShow(data);
}

void DialogService::HideDialog(std::function<void()> onFinished)
{
    if (DialogPopup* popup = _dialogPopup.get()) popup->Hide(std::move(onFinished));
}

void DialogService::OnLineDismissed()
{
    // A copy runs, so a callback that shows the next line may replace the current one safely.
    if (auto callback = _onDialogLineDismissed) callback();
}

void DialogService::Dispose()
{
    // The destructor calls Dispose too, so the flag makes a second call harmless. It also stays
    // false when the constructor found no popup.
    if (!_isSubscribedToEvents) return;
    _isSubscribedToEvents = false;
    if (DialogPopup* popup = _dialogPopup.get()) {
        popup->onLineDismissed.Remove(_dismissedId);
        popup->Dispose();
    }
}

} // namespace ui

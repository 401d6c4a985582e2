/*
 * Initialises and disposes the OK button along with the popup and passes its clicks to the
 * listener, if one is set.
 */
#include "ui/popups/MessagePopup.h"

namespace ui {

void MessagePopup::InitializeInternal()
{
    FireMenu::InitializeInternal();
    if (auto* button = _okButton.get()) button->Initialize();
}

void MessagePopup::DisposeInternal()
{
    FireMenu::DisposeInternal();
    if (auto* button = _okButton.get()) button->Dispose();
}

void MessagePopup::SubscribeToEventsInternal()
{
    if (auto* button = _okButton.get())
        _okId = button->onClick.Add([this] {
            if (_listener) _listener->OnOkButtonClick();
        });
    _listening = true;
}

void MessagePopup::UnSubscribeToEventsInternal()
{
    // Stops a second call from removing the same id again, and a call before any subscription from
    // using the initial 0.
    if (!_listening) return;
    if (auto* button = _okButton.get()) button->onClick.Remove(_okId);
    _listening = false;
}

} // namespace ui

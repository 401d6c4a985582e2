/*
 * Passes clicks on the OK and help buttons to the listener and initialises and disposes both
 * buttons along with the popup. A button whose handle gives null is skipped at every step.
 */
#include "ui/popups/ErrorPopup.h"

namespace ui {

void ErrorPopup::InitializeInternal()
{
    FireMenu::InitializeInternal();
    if (auto* button = _okButton.get()) button->Initialize();
    if (auto* button = _helpButton.get()) button->Initialize();
}

void ErrorPopup::DisposeInternal()
{
    FireMenu::DisposeInternal();
    if (auto* button = _okButton.get()) button->Dispose();
    if (auto* button = _helpButton.get()) button->Dispose();
}

void ErrorPopup::SubscribeToEventsInternal()
{
    if (auto* button = _okButton.get())
        _okId = button->onClick.Add([this] {
            // The listener is read at click time, so it may be set after subscribing; with none
            // set the click does nothing.
            if (_listener) _listener->OnOkButtonClick();
        });
    if (auto* button = _helpButton.get())
        _helpId = button->onClick.Add([this] {
            if (_listener) _listener->OnContactButtonClicked();
        });
    _listening = true;
}

void ErrorPopup::UnSubscribeToEventsInternal()
{
    if (!_listening) return;
    if (auto* button = _okButton.get()) button->onClick.Remove(_okId);
    if (auto* button = _helpButton.get()) button->onClick.Remove(_helpId);
    _listening = false;
}

} // namespace ui

/*
 * Passes clicks on one button to the listener. The button is initialized and disposed with the
 * widget, and the _listening flag keeps a repeated subscription from registering a second
 * callback.
 */
#include "ui/settings/SupportWidget.h"

#include "ui/settings/ISettingsMenuEventsListener.h"

namespace ui {

using platform::engine::Handle;

void SupportWidget::InitializeInternal()
{
    if (auto* button = _supportButton.get()) button->Initialize();
}

void SupportWidget::DisposeInternal()
{
    if (auto* button = _supportButton.get()) button->Dispose();
}

void SupportWidget::SubscribeToEventsInternal()
{
    auto* button = _supportButton.get();
    if (_listening || !button) return;
    // The listener is read at click time, so SetListener may come before or after the
    // subscription.
    const auto self = Handle<SupportWidget>::From(this);
    _clickListener = button->onClick.Add([self] {
        auto* widget = self.get();
        if (widget && widget->_listener) widget->_listener->OnContactButtonClick();
    });
    _listening = true;
}

void SupportWidget::UnSubscribeToEventsInternal()
{
    if (auto* button = _supportButton.get(); button && _listening) button->onClick.Remove(_clickListener);
    _listening = false;
}

} // namespace ui

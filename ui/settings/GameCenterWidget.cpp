/*
 * Fills the icon and text on initialization, shows a stored sign-in flag on the switch and passes
 * turns of the switch to the listener. The widget neither signs in nor stores the flag: Refresh
 * only reads it, so the controller calls Refresh again once an attempt has ended.
 */
#include "ui/settings/GameCenterWidget.h"

#include "platform/localization/Localization.h"
#include "server/login/AuthenticationPreferences.h"
#include "ui/settings/ISettingsMenuEventsListener.h"

namespace ui {

using platform::engine::Handle;

void GameCenterWidget::InitializeInternal()
{
    if (auto* toggle = _toogleButton.get()) toggle->Initialize();
    if (auto* icon = _icon.get()) icon->spriteName = _androidIcon;
    if (auto* info = _infoText.get())
        if (auto* texts = platform::localization::Localization::Shared()) info->text = texts->Get(_androidLocalizationID, "UI");
    Refresh();
}

void GameCenterWidget::DisposeInternal()
{
    if (auto* toggle = _toogleButton.get()) toggle->Dispose();
}

void GameCenterWidget::SubscribeToEventsInternal()
{
    auto* toggle = _toogleButton.get();
    if (_listening || !toggle) return;
    // The callback holds a handle instead of a raw this and looks the widget up at each turn; if
    // it no longer resolves, nothing happens.
    const auto self = Handle<GameCenterWidget>::From(this);
    _toggleListener = toggle->OnValueChanged.Add([self](bool isOn) {
        auto* widget = self.get();
        if (widget && widget->_listener) widget->_listener->OnGameServiceToggleChangeValue(isOn);
    });
    _listening = true;
}

void GameCenterWidget::UnSubscribeToEventsInternal()
{
    if (auto* toggle = _toogleButton.get(); toggle && _listening) toggle->OnValueChanged.Remove(_toggleListener);
    // Cleared even when the toggle no longer resolves, so a later subscription can register again.
    _listening = false;
}

void GameCenterWidget::Refresh()
{
    if (auto* toggle = _toogleButton.get())
        toggle->UpdateSwitch(server::AuthenticationPreferences::Get(server::AuthenticationPreferences::HasBeenAuthenticated),
                             true);
}

} // namespace ui

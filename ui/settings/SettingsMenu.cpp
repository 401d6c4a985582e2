/*
 * Builds the settings screen on top of FireMenu and passes calls on to its three child widgets.
 * Initialization runs the base first, then the children, then fills the two labels; disposal takes
 * the children in reverse and ends with the base. PreShow calls Refresh, so the switches catch up
 * with changes made while the screen was hidden.
 */
#include "ui/settings/SettingsMenu.h"

#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "server/UserModel.h"

namespace ui {

using platform::di::Need;

platform::di::NeedList SettingsMenu::Needs()
{
    platform::di::NeedList needs = FireMenu::Needs();
    // Optional, to match the TryResolve in Inject: without a user model the id label is simply
    // left empty.
    needs.push_back(Need::Optional<server::UserModel>());
    return needs;
}

void SettingsMenu::Inject(platform::di::Container& container)
{
    FireMenu::Inject(container);
    _userModel = container.TryResolve<server::UserModel>();
}

void SettingsMenu::InitializeInternal()
{
    FireMenu::InitializeInternal();
    if (auto* widget = _gameCenterWidget.get()) widget->Initialize();
    if (auto* widget = _audioSettingsWidget.get()) widget->Initialize();
    if (auto* widget = _supportWidget.get()) widget->Initialize();
    // The id is the player's login: shown to them, but its label stays out of the dump and no line logs it.
    if (auto* label = _userIdLabel.get()) {
        label->redactInDump = true;
        label->text = _userModel ? _userModel->id_user : std::string();
    }
    if (auto* label = _gameVersion.get())
        if (auto* app = platform::engine::Application::TryCurrent()) label->text = app->Facts().version;
}

void SettingsMenu::DisposeInternal()
{
    if (auto* widget = _supportWidget.get()) widget->Dispose();
    if (auto* widget = _audioSettingsWidget.get()) widget->Dispose();
    if (auto* widget = _gameCenterWidget.get()) widget->Dispose();
    FireMenu::DisposeInternal();
}

// The handles are resolved at the time of the call, so a child that is not there yet gets no
// listener from it.
void SettingsMenu::SetListener(ISettingsMenuEventsListener* listener)
{
    if (auto* widget = _gameCenterWidget.get()) widget->SetListener(listener);
    if (auto* widget = _supportWidget.get()) widget->SetListener(listener);
}

void SettingsMenu::PreShow()
{
    FireMenu::PreShow();
    Refresh();
}

void SettingsMenu::Refresh()
{
    if (auto* widget = _audioSettingsWidget.get()) widget->Refresh();
    if (auto* widget = _gameCenterWidget.get()) widget->Refresh();
}

} // namespace ui

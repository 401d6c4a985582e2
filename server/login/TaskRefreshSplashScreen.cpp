/*
 * Login errors reach the player through the message bus, not through the task's own run. Inject
 * prepares and hides both popups and subscribes OnLoginError; DoStart takes the splash through its
 * steps in one go and completes. Error handling therefore rests on the subscription, which
 * OnDestroy ends, and not on the task still running. OnLoginError chooses between ForceUpdate and
 * ShowError, and each of them logs an error and returns when its popup is not set.
 */
#include "server/login/TaskRefreshSplashScreen.h"

#include "kernel/GameSettings.h"
#include "kernel/messaging/IMessageBus.h"
#include "kernel/utils/NativeAlert.h"
#include "platform/di/Container.h"
#include "platform/engine/Log.h"
#include "platform/sdk/StorePageOpener.h"
#include "server/calls/ErrorCodes.h"
#include "server/gamedata/IGameStaticModel.h"
#include "server/login/LoginErrorEvent.h"

namespace server {

using platform::engine::Log;

platform::di::NeedList TaskRefreshSplashScreen::Needs()
{
    // The base needs are kept because Inject also runs the base injection against the same
    // container.
    platform::di::NeedList needs = kernel::Task::Needs();
    needs.push_back(platform::di::Need::Optional<gamedata::IGameStaticModel>());
    needs.push_back(platform::di::Need::Of<kernel::IMessageBusGlobalSubscriber>());
    needs.push_back(platform::di::Need::Optional<kernel::GameSettings>());
    return needs;
}

void TaskRefreshSplashScreen::Inject(platform::di::Container& container)
{
    kernel::Task::Inject(container);
    _gameData = container.TryResolve<gamedata::IGameStaticModel>();
    _messageBus = container.Resolve<kernel::IMessageBusGlobalSubscriber>();
    _gameSettings = container.TryResolve<kernel::GameSettings>();

    // Both popups are initialised and hidden before the subscription below, so a login error finds
    // them ready to show. An unset handle is skipped.
    for (ui::Menu* popup : {static_cast<ui::Menu*>(_newVersionPopup.get()), static_cast<ui::Menu*>(_errorPopup.get())}) {
        if (!popup) continue;
        popup->Initialize();
        popup->HideInstantly();
    }
    // The flag keeps a repeated injection from registering the handler a second time.
    if (_messageBus && !_subscribed) {
        _messageBus->Subscribe<LoginErrorEvent>(kernel::MessageHandler::Of(this, &TaskRefreshSplashScreen::OnLoginError));
        _subscribed = true;
    }
}

void TaskRefreshSplashScreen::OnDestroy()
{
    // The handler is built again from the same object and method as in Inject; the two places must
    // name the same pair.
    if (_messageBus && _subscribed)
        _messageBus->UnSubscribe<LoginErrorEvent>(kernel::MessageHandler::Of(this, &TaskRefreshSplashScreen::OnLoginError));
    _subscribed = false;
}

void TaskRefreshSplashScreen::DoStart()
{
    SplashScreen* splash = splashScreen.get();
    // The task completes even without a splash, so whatever waits for its completion is not held
    // up.
    if (!splash) {
        Log::Error("TaskRefreshSplashScreen: no splash screen is set; the next scene is not entered");
        Complete();
        return;
    }
    splash->Initialize();
    splash->HideInstantly();
    splash->Show();
    splash->GainFocus();
    // The enter step is called directly, so no click is awaited.
    splash->OnEnterButtonClick();
    Complete();
}

void TaskRefreshSplashScreen::OnLoginError(LoginErrorEvent& event)
{
    switch (event.errorCode) {
    case ErrorCodes::ClientVersionRequireUpdate:
        ForceUpdate();
        break;
    case ErrorCodes::None:
        break;
    default:
        ShowError(event.errorCode);
        break;
    }
}

void TaskRefreshSplashScreen::ForceUpdate()
{
    ui::NewVersionPopup* popup = _newVersionPopup.get();
    if (!popup) {
        Log::Error("TaskRefreshSplashScreen: the server asks for a new version, but there is no new-version popup");
        return;
    }
    popup->Show();
    popup->GainFocus();
}

void TaskRefreshSplashScreen::ShowError(std::int32_t errorCode)
{
    ui::LoginErrorPopup* popup = _errorPopup.get();
    if (!popup) {
        Log::Error("TaskRefreshSplashScreen: login failed with code " + std::to_string(errorCode) +
                   ", but there is no login-error popup");
        return;
    }
    // The code is set before Show, so the popup does not appear with the data of an earlier error.
    popup->SetData(errorCode);
    popup->Show();
    popup->GainFocus();
}

void TaskRefreshSplashScreen::OnForceUpdateAlertClick(const std::string& /*text*/)
{
    kernel::NativeAlert::ClearAlertCallback([] {});
    const std::string url = _gameSettings ? _gameSettings->URL_GOOGLE_PLAY : std::string();
    if (url.empty()) {
        Log::Warning("No store page address is configured");
        return;
    }
    platform::sdk::StorePageOpener::Shared()->OpenURL(url);
}

} // namespace server

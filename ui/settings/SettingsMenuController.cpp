/*
 * Carries a turn of the game-service switch through sign-in, link check and link update. Turning
 * it on starts Authenticate; success stores the flag, refreshes the screen and runs CheckLink,
 * which calls UpdateLink only when the server reports that no link exists. The outcome is told in
 * a popup, and a new link also restarts the game. The calls answer through callbacks that hold the
 * controller weakly, so each step first checks that it still exists. Every injected dependency is
 * optional and tested before use.
 */
#include "ui/settings/SettingsMenuController.h"

#include "platform/di/Container.h"
#include "platform/engine/Log.h"
#include "platform/localization/Localization.h"
#include "server/UserModel.h"
#include "server/calls/CallFactory.h"
#include "server/calls/ErrorCodes.h"
#include "server/login/AuthenticationPreferences.h"
#include "server/login/CallCheckLink.h"
#include "server/login/CallUpdateLink.h"
#include "server/login/IAuthenticationSystem.h"
#include "server/support/IHelpProviderService.h"
#include "ui/FireUISystem.h"
#include "ui/popups/BinaryChoicePopupController.h"

namespace ui {

using platform::di::Need;
using platform::engine::Log;

namespace {
constexpr const char* kAlreadyLinked = "UI_SETTINGS_ALREADY_LINKED_MESSAGE";
constexpr const char* kSuccessLinked = "UI_SETTINGS_SUCCESS_LINKED_MESSAGE";
constexpr const char* kFailLinked = "UI_SETTINGS_FAIL_LINKED_MESSAGE";

// Without a localization instance the key itself is returned, so the popup still has a text to
// show.
std::string Text(const char* key)
{
    auto* texts = platform::localization::Localization::Shared();
    return texts ? texts->Get(key, "UI") : std::string(key);
}
} // namespace

platform::di::NeedList SettingsMenuController::Needs()
{
    // Each type added here has its TryResolve in Inject; the two lists have to change together.
    platform::di::NeedList needs = MenuController<SettingsMenu>::Needs();
    needs.push_back(Need::Optional<server::support::IHelpSystem>());
    needs.push_back(Need::Optional<server::UserModel>());
    needs.push_back(Need::Optional<server::CallFactory>());
    needs.push_back(Need::Optional<kernel::RestartManager>());
    needs.push_back(Need::Optional<server::IAuthenticationSystem>());
    needs.push_back(Need::Optional<BinaryChoicePopupController>());
    return needs;
}

void SettingsMenuController::Inject(platform::di::Container& container)
{
    MenuController<SettingsMenu>::Inject(container);
    _helpSystem = container.TryResolve<server::support::IHelpSystem>();
    _userModel = container.TryResolve<server::UserModel>();
    _callFactory = container.TryResolve<server::CallFactory>();
    // Only the raw pointer goes into the handle, so this member does not share ownership of the
    // manager; it is looked up again at the moment of the restart.
    _restartManager = container.TryResolve<kernel::RestartManager>().get();
    _authenticationSystem = container.TryResolve<server::IAuthenticationSystem>();
    _binaryChoicePopupController = container.TryResolve<BinaryChoicePopupController>();
}

void SettingsMenuController::InitializeInternal()
{
    if (SettingsMenu* screen = GetMenu()) screen->SetListener(this);
}

// The injected popup comes first, then the one the UI system holds. The result is null when
// neither is there, and the caller has to check it.
BinaryChoicePopupController* SettingsMenuController::Popup() const
{
    if (_binaryChoicePopupController) return _binaryChoicePopupController.get();
    FireUISystem* ui = uiSystem.get();
    return ui ? ui->binaryChoicePopupController.get() : nullptr;
}

void SettingsMenuController::RefreshMenu()
{
    if (SettingsMenu* screen = GetMenu()) screen->Refresh();
}

void SettingsMenuController::OnGameServiceToggleChangeValue(bool isOn)
{
    if (!_authenticationSystem) {
        Log::Error("#UI# Settings: no platform sign-in is bound; the switch goes back.");
        // The player has already turned the switch, so the refresh sets it back to the stored
        // flag.
        RefreshMenu();
        return;
    }
    if (!isOn) {
        _authenticationSystem->SignOff();
        return;
    }
    // A strong pointer in the callbacks would keep the controller alive until sign-in answers.
    // With the weak one, an answer that comes after its destruction is dropped. It only locks if
    // the controller is owned by a shared_ptr.
    std::weak_ptr<MenuControllerBase> weak = weak_from_this();
    _authenticationSystem->Authenticate(
        [weak](const std::string&) {
            if (auto self = weak.lock()) static_cast<SettingsMenuController&>(*self).OnAuthenticated();
        },
        [weak](const std::string&) {
            if (auto self = weak.lock()) static_cast<SettingsMenuController&>(*self).OnAuthenticationFailed();
        });
}

void SettingsMenuController::OnAuthenticated()
{
    // The flag has to be stored before RefreshMenu, because the widget's Refresh reads the switch
    // position from it; the other way round the switch would show the old value.
    server::AuthenticationPreferences::Set(server::AuthenticationPreferences::HasBeenAuthenticated, true);
    RefreshMenu();
    CheckLink();
}

// The flag is left as it was, so the refresh puts the switch back to the state before this
// attempt.
void SettingsMenuController::OnAuthenticationFailed() { RefreshMenu(); }

void SettingsMenuController::CheckLink()
{
    // A missing factory gives a null call, so the one test below covers both the factory and the
    // creation.
    auto check = _callFactory ? _callFactory->Create<server::CallCheckLink>() : nullptr;
    if (!check || !_authenticationSystem) {
        Log::Error("#UI# Settings: no call factory; the account link is not checked.");
        return;
    }
    check->id(_authenticationSystem->GetUserId());
    std::weak_ptr<MenuControllerBase> weak = weak_from_this();
    check->Call(
        [weak](server::CallBase&) {
            if (auto self = weak.lock()) static_cast<SettingsMenuController&>(*self).ShowPopup(kAlreadyLinked, false);
        },
        [weak](server::CallBase& failed) {
            // The lock is kept in a local so that the controller stays alive through the whole
            // handler. Of the errors, only a missing link leads on to UpdateLink; codes other than
            // the two tested end the check without a popup.
            auto self = weak.lock();
            if (!self) return;
            auto& controller = static_cast<SettingsMenuController&>(*self);
            // Linked to another game user: the server never moves such a link, so it reads as linked.
            if (failed.errorCode == server::ErrorCodes::SocialNetworkLinkAlreadyExists)
                controller.ShowPopup(kAlreadyLinked, false);
            else if (failed.errorCode == server::ErrorCodes::SocialNetworkLinkDoesNotExist)
                controller.UpdateLink();
        });
}

void SettingsMenuController::UpdateLink()
{
    auto link = _callFactory ? _callFactory->Create<server::CallUpdateLink>() : nullptr;
    if (!link || !_authenticationSystem) return;
    // Without a user model the call is still sent, with an empty user id.
    link->idUser(_userModel ? _userModel->id_user : std::string());
    link->id(_authenticationSystem->GetUserId());
    link->socialNetwork(_authenticationSystem->SocialNetworkName());
    std::weak_ptr<MenuControllerBase> weak = weak_from_this();
    link->Call(
        [weak](server::CallBase&) {
            // Only this outcome passes true: the link has just been made, so the popup's answer
            // restarts the game. A failed update shows its message and leaves the game running.
            if (auto self = weak.lock()) static_cast<SettingsMenuController&>(*self).ShowPopup(kSuccessLinked, true);
        },
        [weak](server::CallBase&) {
            if (auto self = weak.lock()) static_cast<SettingsMenuController&>(*self).ShowPopup(kFailLinked, false);
        });
}

void SettingsMenuController::ShowPopup(const char* messageKey, bool restartOnAnswer)
{
    BinaryChoicePopupController* popup = Popup();
    if (!popup) {
        Log::Error(std::string("#UI# Settings: no choice popup shows ") + messageKey + ".");
        return;
    }
    // Stays an empty function when no restart is wanted.
    std::function<void()> restart;
    if (restartOnAnswer) {
        // Captures a copy of the handle instead of this, so the restart works even if the
        // controller is gone by the time the player answers.
        const platform::engine::Handle<kernel::RestartManager> manager = _restartManager;
        restart = [manager] {
            if (auto* restartManager = manager.get()) restartManager->Restart();
            else Log::Error("#UI# Settings: no restart manager; the new link applies at the next start.");
        };
    }
    // The same function fills both callback arguments, so a new link leads to the restart
    // whichever of the two runs.
    popup->ShowMenu("", Text(messageKey), restart, restart, true);
}

void SettingsMenuController::OnContactButtonClick()
{
    if (_helpSystem) _helpSystem->ShowFAQS();
    else Log::Error("#UI# Settings: no help desk is bound.");
}

} // namespace ui

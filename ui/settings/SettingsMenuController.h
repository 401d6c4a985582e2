#pragma once

#include "kernel/RestartManager.h"
#include "platform/engine/Handle.h"
#include "ui/MenuController.h"
#include "ui/settings/ISettingsMenuEventsListener.h"
#include "ui/settings/SettingsMenu.h"

#include <memory>

namespace server {
class CallFactory;
class IAuthenticationSystem;
class UserModel;
namespace support {
class IHelpSystem;
}
} // namespace server

namespace ui {

class BinaryChoicePopupController;

// Signs the player in to or off the platform game service, links a signed-in account to this game user
// on the server and restarts the game on a new link, and opens the help desk.
class SettingsMenuController : public MenuController<SettingsMenu>, public ISettingsMenuEventsListener {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void OnGameServiceToggleChangeValue(bool isOn) override;
    void OnContactButtonClick() override;

    std::shared_ptr<server::support::IHelpSystem> _helpSystem;
    std::shared_ptr<server::UserModel> _userModel;
    std::shared_ptr<server::CallFactory> _callFactory;
    platform::engine::Handle<kernel::RestartManager> _restartManager; // a scene component
    std::shared_ptr<server::IAuthenticationSystem> _authenticationSystem;
    std::shared_ptr<BinaryChoicePopupController> _binaryChoicePopupController;

protected:
    void InitializeInternal() override;

private:
    void OnAuthenticated();
    void OnAuthenticationFailed();
    void CheckLink();
    void UpdateLink();
    void ShowPopup(const char* messageKey, bool restartOnAnswer);
    void RefreshMenu();
    BinaryChoicePopupController* Popup() const;
};

} // namespace ui

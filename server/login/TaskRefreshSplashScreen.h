#pragma once

#include "kernel/tasks/Task.h"
#include "platform/engine/Handle.h"
#include "server/login/SplashScreen.h"
#include "ui/framework/LoginErrorPopup.h"
#include "ui/framework/NewVersionPopup.h"

#include <memory>
#include <string>

namespace kernel {
class GameSettings;
class IMessageBusGlobalSubscriber;
} // namespace kernel

namespace server::gamedata {
class IGameStaticModel;
}

namespace server {

struct LoginErrorEvent;

// Shows the splash, starts entering the next scene and completes at once. From its injection until its
// object is destroyed it turns login failures into popups: the new-version popup when the server asks
// for an update, nothing for code 99, the login-error popup for any other code.
class TaskRefreshSplashScreen : public kernel::Task {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    void OnDestroy() override;

    void DoStart() override;
    virtual void ForceUpdate();
    // Clears the native alert's callback, then opens the store page.
    void OnForceUpdateAlertClick(const std::string& text);
    void OnLoginError(LoginErrorEvent& event);

    platform::engine::Handle<SplashScreen> splashScreen;
    platform::engine::Handle<ui::NewVersionPopup> _newVersionPopup;
    platform::engine::Handle<ui::LoginErrorPopup> _errorPopup;
    std::shared_ptr<gamedata::IGameStaticModel> _gameData;   // not read
    std::shared_ptr<kernel::IMessageBusGlobalSubscriber> _messageBus;
    std::shared_ptr<kernel::GameSettings> _gameSettings;

    static void JsonFields(platform::json::FieldList<TaskRefreshSplashScreen>& f)
    {
        f.Base<kernel::Task>();
        f.Field("splashScreen", &TaskRefreshSplashScreen::splashScreen);
        f.Field("_newVersionPopup", &TaskRefreshSplashScreen::_newVersionPopup);
        f.Field("_errorPopup", &TaskRefreshSplashScreen::_errorPopup);
    }

private:
    void ShowError(std::int32_t errorCode);

    bool _subscribed = false;
};

} // namespace server

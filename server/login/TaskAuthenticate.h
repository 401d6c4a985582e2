#pragma once

#include "kernel/tasks/Task.h"

#include <memory>
#include <string>

namespace kernel {
class IMessageBusGlobalSubscriber;
}

namespace server {

class CallFactory;
class CoreServerSettings;
class IAuthenticationSystem;
class UserModel;
struct LoginOkEvent;

// Tries the platform sign-in at start, for at most five seconds, so that registration carries the
// account id; after the next login it makes sure the account is linked to the game user. It never
// waits for the login or the link calls.
class TaskAuthenticate : public kernel::Task {
public:
    static constexpr float SOCIAL_AUTH_TIMEOUT_SECONDS = 5.0f;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    void OnDestroy() override;

    void DoStart() override;
    void OnAuthenticateSuccess(const std::string& info);
    void OnAuthenticateFailed(const std::string& info);
    void OnLoginOk(LoginOkEvent& event);

    std::shared_ptr<IAuthenticationSystem> _authenticateSystem;
    std::shared_ptr<UserModel> _userModel;
    std::shared_ptr<CallFactory> _callFactory;
    std::shared_ptr<kernel::IMessageBusGlobalSubscriber> _messageBus;
    std::shared_ptr<CoreServerSettings> serverSettings;
    bool _timeout = false;

    bool IsWaitingForLogin() const { return _subscribedToLogin; }

    static void JsonFields(platform::json::FieldList<TaskAuthenticate>& f) { f.Base<kernel::Task>(); }

private:
    platform::engine::Routine PerformTimeout();
    void StartAuthentication();
    void Unsubscribe();

    bool _subscribedToLogin = false;
};

} // namespace server

/*
 * DoStart decides whether a platform sign-in is worth trying; if so, StartAuthentication runs it
 * against a timer, and whichever ends first completes the task. A sign-in that succeeds in time
 * also subscribes to LoginOkEvent, so the link check happens later, when the game login is done
 * and the task has already completed. That check asks the server about the account and, only if no
 * link exists, sends a second call to create one. The _timeout and _subscribedToLogin flags keep
 * late answers and repeated subscriptions from having an effect.
 */
#include "server/login/TaskAuthenticate.h"

#include "kernel/messaging/IMessageBus.h"
#include "platform/di/Container.h"
#include "platform/engine/Await.h"
#include "platform/engine/Log.h"
#include "server/UserModel.h"
#include "server/calls/CallFactory.h"
#include "server/calls/CoreServerSettings.h"
#include "server/calls/ErrorCodes.h"
#include "server/login/AuthenticationPreferences.h"
#include "server/login/CallCheckLink.h"
#include "server/login/CallUpdateLink.h"
#include "server/login/IAuthenticationSystem.h"
#include "server/login/LoginOkEvent.h"

namespace server {

using platform::engine::Handle;
using platform::engine::Log;
using Prefs = AuthenticationPreferences;

platform::di::NeedList TaskAuthenticate::Needs()
{
    platform::di::NeedList needs = kernel::Task::Needs();
    // Optional so that a boot without the sign-in (or without the server calls) still runs: the task then
    // completes at once or skips the link check.
    needs.push_back(platform::di::Need::Optional<IAuthenticationSystem>());
    needs.push_back(platform::di::Need::Optional<UserModel>());
    needs.push_back(platform::di::Need::Optional<CallFactory>());
    // The bus is the one dependency added here that must be bound, as Inject uses Resolve for it.
    needs.push_back(platform::di::Need::Of<kernel::IMessageBusGlobalSubscriber>());
    needs.push_back(platform::di::Need::Optional<CoreServerSettings>());
    return needs;
}

void TaskAuthenticate::Inject(platform::di::Container& container)
{
    kernel::Task::Inject(container);
    _authenticateSystem = container.TryResolve<IAuthenticationSystem>();
    _userModel = container.TryResolve<UserModel>();
    _callFactory = container.TryResolve<CallFactory>();
    _messageBus = container.Resolve<kernel::IMessageBusGlobalSubscriber>();
    serverSettings = container.TryResolve<CoreServerSettings>();
}

// The bus holds a handler made from this object, so it has to be removed before the task goes
// away.
void TaskAuthenticate::OnDestroy() { Unsubscribe(); }

void TaskAuthenticate::DoStart()
{
    if (serverSettings && serverSettings->AvoidSocialLinking()) {
        Complete();
        return;
    }
    if (!_authenticateSystem) {
        Log::Warning("TaskAuthenticate: no platform sign-in is bound; start-up goes on signed out");
        Complete();
        return;
    }
    // This comes before the HasTriedAuthentication check, which would otherwise end the task: a
    // player with both preferences set but no current session is signed in again, while one with a
    // session falls through and completes.
    if (Prefs::Get(Prefs::HasBeenAuthenticated) && !_authenticateSystem->IsAuthenticated()) {
        StartAuthentication();
        return;
    }
    if (Prefs::Get(Prefs::HasTriedAuthentication)) {
        Complete();
        return;
    }
    // Stored before the answer arrives, so a refused or timed-out attempt also counts as the first
    // try.
    Prefs::Set(Prefs::HasTriedAuthentication, true);
    StartAuthentication();
}

void TaskAuthenticate::StartAuthentication()
{
    // The timer routine clears _timeout, so it is started before the sign-in can answer.
    StartRoutine(PerformTimeout());
    const auto self = Handle<TaskAuthenticate>::From(this);
    _authenticateSystem->Authenticate(
        [self](const std::string& info) {
            if (auto* task = self.get()) task->OnAuthenticateSuccess(info);
        },
        [self](const std::string& info) {
            if (auto* task = self.get()) task->OnAuthenticateFailed(info);
        });
}

platform::engine::Routine TaskAuthenticate::PerformTimeout()
{
    _timeout = false;
    co_await platform::engine::WaitForSeconds{SOCIAL_AUTH_TIMEOUT_SECONDS};
    // If the sign-in has already completed the task, the timer leaves everything as it is.
    if (!IsCompleted()) {
        _timeout = true;
        Complete();
    }
}

void TaskAuthenticate::OnAuthenticateSuccess(const std::string& /*info*/)
{
    // An answer after the timeout finds the task completed, so it neither subscribes nor completes
    // it again.
    if (_timeout) return;
    if (_messageBus && !_subscribedToLogin) {
        // Subscribing before Complete means that a login set off by the completion can't publish
        // its event before the handler is in place.
        _messageBus->Subscribe<LoginOkEvent>(kernel::MessageHandler::Of(this, &TaskAuthenticate::OnLoginOk));
        _subscribedToLogin = true;
    }
    Complete();
}

void TaskAuthenticate::OnAuthenticateFailed(const std::string& /*info*/)
{
    if (!_timeout) Complete();
}

void TaskAuthenticate::Unsubscribe()
{
    if (_messageBus && _subscribedToLogin)
        _messageBus->UnSubscribe<LoginOkEvent>(kernel::MessageHandler::Of(this, &TaskAuthenticate::OnLoginOk));
    _subscribedToLogin = false;
}

void TaskAuthenticate::OnLoginOk(LoginOkEvent& /*event*/)
{
    // Only the first login after the sign-in is handled; later ones find no handler.
    Unsubscribe();
    if (_userModel && _userModel->IsUserModelLinked()) return;
    if (!_callFactory || !_authenticateSystem) {
        Log::Warning("TaskAuthenticate: no call factory or sign-in; the account link is not checked");
        return;
    }
    std::shared_ptr<CallCheckLink> check = _callFactory->Create<CallCheckLink>();
    if (!check) return;
    // Checked again because the session may have ended between the sign-in and the login.
    if (!_authenticateSystem->IsAuthenticated()) return;
    check->id(_authenticateSystem->GetUserId());

    // The failure handling outlives this task, so it holds the services, not the task.
    auto factory = _callFactory;
    auto authentication = _authenticateSystem;
    auto user = _userModel;
    // The success handler is empty, since an existing link needs no work.
    check->Call({}, [factory, authentication, user](CallBase& failed) {
        // Other failures, such as a lost connection, say nothing about the link, so they don't
        // lead to creating one.
        if (failed.errorCode != ErrorCodes::SocialNetworkLinkDoesNotExist) return;
        std::shared_ptr<CallUpdateLink> link = factory->Create<CallUpdateLink>();
        if (!link) return;
        link->idUser(user ? user->id_user : std::string());
        link->id(authentication->GetUserId());
        link->socialNetwork(authentication->SocialNetworkName());
        link->Call();
    });
}

} // namespace server

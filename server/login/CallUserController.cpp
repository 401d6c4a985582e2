/*
 * Creates the user calls, fills in their parameters, sends them and turns their outcome into the
 * caller's callbacks. Register and Login share the language, country and device id parameters and
 * announce EventUserLoaded after the completion callback. The smaller calls go through
 * DoCallAndSendActions, which also deals with a call that could not be created. Inject has to run
 * first, because the factory and the container it keeps are what the calls are made from.
 */
#include "server/login/CallUserController.h"

#include "kernel/messaging/IMessageBus.h"
#include "platform/di/Container.h"
#include "platform/engine/Log.h"
#include "platform/localization/Localization.h"
#include "server/UserModel.h"
#include "server/analytics/CompleteRegistrationEvent.h"
#include "server/analytics/DesignEvent.h"
#include "server/analytics/IAnalyticsProvider.h"
#include "server/analytics/ResourceEvent.h"
#include "server/calls/CallFactory.h"
#include "server/calls/CoreServerSettings.h"
#include "server/calls/UserSocialCalls.h"
#include "server/gamedata/IGameStaticModel.h"
#include "server/login/CallUpdateNick.h"
#include "server/login/CallUserLogin.h"
#include "server/login/CallUserRegister.h"
#include "server/login/DeviceIds.h"
#include "server/login/EventUserLoaded.h"
#include "server/login/IAuthenticationSystem.h"

namespace server {

using platform::engine::Log;

// Has to agree with Inject: what is optional here is fetched with TryResolve and may be null, so
// its users check it first. The call factory is the one required entry.
platform::di::NeedList CallUserController::Needs()
{
    using platform::di::Need;
    return {Need::Optional<kernel::IMessageBusGlobalSubscriber>(), Need::Optional<CoreServerSettings>(),
            Need::Optional<server::analytics::IAnalyticsProvider>(), Need::Of<CallFactory>(),
            Need::Optional<IAuthenticationSystem>()};
}

void CallUserController::Inject(platform::di::Container& container)
{
    context = container.weak_from_this();
    dispatcher = container.TryResolve<kernel::IMessageBusGlobalSubscriber>();
    settings = container.TryResolve<CoreServerSettings>();
    _analyticsController = container.TryResolve<server::analytics::IAnalyticsProvider>();
    analyticsProvider = _analyticsController;
    _callFactory = container.Resolve<CallFactory>();
    _authenticationSystem = container.TryResolve<IAuthenticationSystem>();
}

// Without a localization the code is "EN". When there is no "_", find gives npos and substr keeps
// the whole code, so "EN" stays "EN".
std::string CallUserController::LanguageParameter()
{
    auto* localization = platform::localization::Localization::Shared();
    std::string code = localization ? platform::localization::ToString(localization->CurrentLanguage()) : "EN";
    return code.substr(0, code.find('_'));
}

// Takes the shared base class, so registration and login send the same four values.
void CallUserController::SetCommonParameters(CallUserRegisterLoginBase& call, const GeoIpResult& geoIp)
{
    call.lang(LanguageParameter());
    call.country(geoIp.geoplugin_countryCode);
    call.IDFA(DeviceIds::GetIDFA());
    call.IDFV(DeviceIds::GetIDFV());
}

// Exactly one path is taken: without a call, onFailed gets result 0 and error code -1 at once and
// nothing is sent; otherwise the outcome arrives through the callbacks given to Call.
void CallUserController::Register(Completed onCompleted, Failed onFailed, const GeoIpResult& geoIp)
{
    auto call = _callFactory ? _callFactory->Create<CallUserRegister>() : nullptr;
    if (!call) {
        Log::Error("#Server# no registration call can be made");
        if (onFailed) onFailed(0, -1);
        return;
    }
    SetCommonParameters(*call, geoIp);
    // The platform account is sent only while signed in; otherwise both parameters are left out
    // and the user is registered by device alone.
    if (_authenticationSystem && _authenticationSystem->IsAuthenticated()) {
        call->socialNetworkId(_authenticationSystem->GetUserId());
        call->socialNetwork(GetSolcialNetwork());
    }
    // Held weakly so that a pending call does not keep the message bus alive; if the bus is gone
    // by then, the event is skipped.
    std::weak_ptr<kernel::IMessageBusGlobalSubscriber> bus = dispatcher;
    call->Call(
        [this, onCompleted, bus](CallBase& done) {
            // The cast holds because this callback is given only to the CallUserRegister created
            // above. Analytics go first, then the caller's callback, and the event last, so its
            // listeners run after onCompleted has done its work.
            TrackRegister(static_cast<CallUserRegister&>(done));
            if (onCompleted) onCompleted();
            if (auto b = bus.lock()) b->Notify(EventUserLoaded());
        },
        [onFailed](CallBase& done) {
            if (onFailed) onFailed(done.result, done.errorCode);
        });
}

// Works like Register, but sends no platform account and tracks no registration. The user id is
// not set here: CallUserLogin adds it itself when it is injected.
void CallUserController::Login(Completed onCompleted, Failed onFailed, const GeoIpResult& geoIp)
{
    auto call = _callFactory ? _callFactory->Create<CallUserLogin>() : nullptr;
    if (!call) {
        Log::Error("#Server# no login call can be made");
        if (onFailed) onFailed(0, -1);
        return;
    }
    SetCommonParameters(*call, geoIp);
    std::weak_ptr<kernel::IMessageBusGlobalSubscriber> bus = dispatcher;
    call->Call(
        [onCompleted, bus](CallBase&) {
            if (onCompleted) onCompleted();
            if (auto b = bus.lock()) b->Notify(EventUserLoaded());
        },
        [onFailed](CallBase& done) {
            if (onFailed) onFailed(done.result, done.errorCode);
        });
}

// Reports the starting resources and then the completed registration. The amounts come from the
// player model that the reply has filled, so this must not run before the call has succeeded.
void CallUserController::TrackRegister(const CallUserRegister& call)
{
    if (!_analyticsController) return;
    try {
        if (call.gameData && call.player) {
            for (const auto& id : call.gameData->Resources()) {
                auto amount = call.player->Resource(id);
                // Resources the player lacks or holds none of are skipped: with 100 of one and 0
                // of another, one Addition event of 100 is sent.
                if (amount && amount->Value() > 0)
                    _analyticsController->SendEvent(server::analytics::ResourceEvent(
                        server::analytics::ResourceEvent::EType::Addition, "START", "START", amount->Value(), id));
            }
        }
        _analyticsController->SendEvent(server::analytics::CompleteRegistrationEvent());
    } catch (const std::exception& e) {
        // Analytics never stops the start-up.
        Log::Warning(std::string("#Server# registration analytics failed: ") + e.what());
    }
}

// Sends a call and reduces its outcome to two optional callbacks. A null call is accepted, so
// callers need not check creation themselves: onFail then gets -1 before this method returns. On a
// server failure only the error code is passed on, not the result.
void CallUserController::DoCallAndSendActions(const std::shared_ptr<CallBase>& call, Ok onOk, Fail onFail)
{
    if (!call) {
        if (onFail) onFail(-1);
        return;
    }
    call->Call([onOk](CallBase&) { if (onOk) onOk(); },
               [onFail](CallBase& done) { if (onFail) onFail(done.errorCode); });
}

void CallUserController::ChangeNick(const std::string& nick, Ok onOk, Fail onFail)
{
    // Made by the container itself, not the call factory: the call needs no creator.
    auto container = context.lock();
    // The container is held weakly, so it may be gone; the call then stays null and ends as
    // failure -1.
    auto call = container ? container->Instantiate<CallUpdateNick>() : nullptr;
    if (call) call->nick(nick);
    DoCallAndSendActions(call, std::move(onOk), std::move(onFail));
}

void CallUserController::ChangeAvatar(const std::string& avatar, Ok onOk, Fail onFail)
{
    auto call = _callFactory ? _callFactory->Create<CallChangeAvatar>() : nullptr;
    if (call) call->Avatar(avatar);
    // The callback holds its own reference to the provider, so it does not reach back into this
    // controller when the reply arrives.
    auto analytics = analyticsProvider;
    DoCallAndSendActions(
        call,
        [analytics, onOk] {
            // Sent only after the server has accepted the avatar, and before the caller hears of
            // it.
            if (analytics) analytics->SendEvent(server::analytics::DesignEvent("PLAYER:AVATAR_CHANGE"));
            if (onOk) onOk();
        },
        std::move(onFail));
}

void CallUserController::FillWarehouse(const std::string& resource, Ok onOk, Fail onFail)
{
    auto call = _callFactory ? _callFactory->Create<CallUserFillWarehouse>() : nullptr;
    if (call) call->resource(resource);
    DoCallAndSendActions(call, std::move(onOk), std::move(onFail));
}

// Both parameters are set only on a created call; a null one still goes on to
// DoCallAndSendActions, so that onFail is called.
void CallUserController::ConvertResource(const std::string& resource, std::int32_t amount, Ok onOk, Fail onFail)
{
    auto call = _callFactory ? _callFactory->Create<CallUserConvertResource>() : nullptr;
    if (call) {
        call->amount(amount);
        call->resource(resource);
    }
    DoCallAndSendActions(call, std::move(onOk), std::move(onFail));
}

} // namespace server

/*
 * Declares the controller behind ICallUserController, which makes the registration and login
 * calls, together with further user calls that are reached only through the concrete class. The
 * container reads Needs and hands over the collaborators through Inject before the first call is
 * made. The two groups report differently: registration and login failures carry a result and an
 * error code, the others an error code alone.
 */
#pragma once

#include "platform/di/IInjectable.h"
#include "platform/di/TypeInfo.h"
#include "server/login/ICallUserController.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace kernel {
class IMessageBusGlobalSubscriber;
}
namespace platform::di {
class Container;
}
namespace server::analytics {
class IAnalyticsProvider;
}

namespace server {

class CallBase;
class CallFactory;
class CallUserRegister;
class CallUserRegisterLoginBase;
class CoreServerSettings;
class IAuthenticationSystem;

// Builds the registration and login calls, and a few small user calls.
class CallUserController : public ICallUserController, public platform::di::IInjectable {
public:
    using Interfaces = platform::di::TypeList<ICallUserController>;
    using Ok = std::function<void()>;
    using Fail = std::function<void(std::int32_t errorCode)>;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void Register(Completed onCompleted, Failed onFailed, const GeoIpResult& geoIp) override;
    void Login(Completed onCompleted, Failed onFailed, const GeoIpResult& geoIp) override;

    void ChangeNick(const std::string& nick, Ok onOk, Fail onFail);
    void ChangeAvatar(const std::string& avatar, Ok onOk, Fail onFail);
    void FillWarehouse(const std::string& resource, Ok onOk, Fail onFail);
    void ConvertResource(const std::string& resource, std::int32_t amount, Ok onOk, Fail onFail);
    // Shared last step of the four methods above; call may be null, which counts as a failure.
    void DoCallAndSendActions(const std::shared_ptr<CallBase>& call, Ok onOk, Fail onFail);
    // Sent next to the platform user id at registration, to say which network that id belongs to.
    std::string GetSolcialNetwork() const { return "GooglePlay"; }
    void TrackRegister(const CallUserRegister& call);

    // The language code's name up to its first "_" ("ZH_TW" -> "ZH").
    static std::string LanguageParameter();

    // Weak, so that the controller does not keep its container alive.
    std::weak_ptr<platform::di::Container> context;
    std::shared_ptr<kernel::IMessageBusGlobalSubscriber> dispatcher;
    std::shared_ptr<CoreServerSettings> settings;
    // Inject sets this and analyticsProvider to the same object: registration tracking uses this
    // one, the avatar change the other. Both are null when no provider is bound.
    std::shared_ptr<server::analytics::IAnalyticsProvider> _analyticsController;
    std::shared_ptr<server::analytics::IAnalyticsProvider> analyticsProvider;
    std::shared_ptr<CallFactory> _callFactory;
    // May be null; registration then goes out without a platform account.
    std::shared_ptr<IAuthenticationSystem> _authenticationSystem;

private:
    void SetCommonParameters(CallUserRegisterLoginBase& call, const GeoIpResult& geoIp);
};

} // namespace server

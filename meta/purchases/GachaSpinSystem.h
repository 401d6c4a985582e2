#pragma once

#include "coresystems/gacha/GachaPrizesModel.h"
#include "platform/di/IInjectable.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::di {
class Container;
}
namespace server {
class CallFactory;
class ServerTimeController;
class UserController;
class UserModel;
namespace gamedata {
class IGameStaticModel;
}
} // namespace server
namespace kernel {
class IMessageBusGlobalSubscriber;
}

namespace meta {

// Spends the spin's price on a server-drawn gacha. The device only checks what it can (record, activity,
// dates, balance) so a refusal never costs a request; the server charges and draws.
class GachaSpinSystem : public platform::di::IInjectable {
public:
    using OnPrizes = std::function<void(const std::vector<coresystems::GachaPrizesModel>&)>;
    using OnError = std::function<void(int32_t)>;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void LaunchSpin(const std::string& spinId, OnPrizes onSuccess, OnError onError);
    static void CallSpinErrorCallback(int32_t errorCode, const OnError& onError);

private:
    int32_t Balance(const std::string& resource) const;

    std::shared_ptr<server::gamedata::IGameStaticModel> _staticModel;
    std::shared_ptr<server::ServerTimeController> _serverTime;
    std::shared_ptr<server::UserController> _user;
    std::shared_ptr<server::UserModel> _userModel;
    std::shared_ptr<server::CallFactory> _callFactory;
    std::shared_ptr<kernel::IMessageBusGlobalSubscriber> _messageBus;
};

} // namespace meta

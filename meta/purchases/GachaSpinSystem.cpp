/*
 * Launches a gacha spin: local checks first, then one server call that ends in prizes or an error
 * code. The checks go from record to activity, dates and balance, and the first that fails reports
 * its own code without a request. Before the call goes out, a watch subscribes to the global bus,
 * because one kind of refusal bypasses both handlers. The two handlers share ownership of the
 * watch and unsubscribe it before they run the caller's callback. The local balance is read here
 * but not lowered.
 */
#include "meta/purchases/GachaSpinSystem.h"

#include "kernel/messaging/IMessageBus.h"
#include "kernel/messaging/MessageHandler.h"
#include "platform/di/Container.h"
#include "platform/engine/Log.h"
#include "server/UserModel.h"
#include "server/calls/CallFactory.h"
#include "server/calls/ChestCalls.h"
#include "server/calls/ErrorCodes.h"
#include "server/calls/WebCallEngineEvents.h"
#include "server/gamedata/IGameStaticModel.h"
#include "server/login/ServerTimeController.h"
#include "server/login/UserController.h"

#include <chrono>

namespace meta {

namespace {

// Hears the another-device refusal of one spin call, which runs neither of the call's own handlers, and
// ends that spin with the call error; it unsubscribes once the call has ended one way or the other.
class AnotherDeviceWatch final : public std::enable_shared_from_this<AnotherDeviceWatch> {
public:
    AnotherDeviceWatch(std::shared_ptr<kernel::IMessageBusGlobalSubscriber> bus, std::weak_ptr<server::CallBase> call,
                       GachaSpinSystem::OnError onError)
        : _bus(std::move(bus)), _call(std::move(call)), _onError(std::move(onError))
    {
    }

    void Start()
    {
        if (!_bus) return;
        // The handler is kept in the watch itself, so a strong capture would be a cycle that never
        // frees it. weak_from_this needs the watch to be owned by a shared_ptr already, hence
        // Start apart from the constructor.
        _handler = kernel::MessageHandler::Lambda<server::OnCallAnotherDeviceError>(
            [weak = weak_from_this()](server::OnCallAnotherDeviceError& event) {
                if (auto self = weak.lock()) self->Heard(event);
            });
        _bus->SubscribeToGlobalBus<server::OnCallAnotherDeviceError>(_handler);
        _subscribed = true;
    }

    void End()
    {
        // The flag lets End be called more than once, by Heard and then by a handler, with a
        // single unsubscribe.
        if (!_subscribed) return;
        _subscribed = false;
        _bus->UnSubscribeFromGlobalBus<server::OnCallAnotherDeviceError>(_handler);
    }

private:
    void Heard(server::OnCallAnotherDeviceError& event)
    {
        auto call = _call.lock();
        // The bus is global, so refusals of other calls arrive here too and are told apart by the
        // call object.
        if (!call || event.CallObject != call) return;
        auto keep = shared_from_this();
        End();
        GachaSpinSystem::CallSpinErrorCallback(server::ErrorCodes::ResultCallError, _onError);
    }

    std::shared_ptr<kernel::IMessageBusGlobalSubscriber> _bus;
    // Weak because the call's handlers hold the watch: an owning pointer back would close a ring.
    std::weak_ptr<server::CallBase> _call;
    GachaSpinSystem::OnError _onError;
    kernel::MessageHandler _handler;
    bool _subscribed = false;
};

} // namespace

platform::di::NeedList GachaSpinSystem::Needs()
{
    using platform::di::Need;
    return {Need::Of<server::gamedata::IGameStaticModel>(), Need::Optional<server::ServerTimeController>(),
            Need::Optional<server::UserController>(),       Need::Optional<server::UserModel>(),
            Need::Optional<server::CallFactory>(),          Need::Optional<kernel::IMessageBusGlobalSubscriber>()};
}

void GachaSpinSystem::Inject(platform::di::Container& container)
{
    _staticModel = container.Resolve<server::gamedata::IGameStaticModel>();
    _serverTime = container.TryResolve<server::ServerTimeController>();
    _user = container.TryResolve<server::UserController>();
    _userModel = container.TryResolve<server::UserModel>();
    _callFactory = container.TryResolve<server::CallFactory>();
    _messageBus = container.TryResolve<kernel::IMessageBusGlobalSubscriber>();
}

void GachaSpinSystem::CallSpinErrorCallback(int32_t errorCode, const OnError& onError)
{
    if (onError) onError(errorCode);
}

int32_t GachaSpinSystem::Balance(const std::string& resource) const
{
    if (_user) return _user->GetResourceAmount(resource);
    // Without the scene's controller (tools, tests) the shared model holds the same amounts.
    if (_userModel)
        if (auto observable = _userModel->Resource(resource)) return observable->Value();
    // With neither source the balance is 0: a spin priced 1 is refused, one priced 0 still passes
    // the check.
    return 0;
}

void GachaSpinSystem::LaunchSpin(const std::string& spinId, OnPrizes onSuccess, OnError onError)
{
    using server::ErrorCodes;
    auto record = _staticModel ? _staticModel->GetGachaSpin(spinId) : nullptr;
    if (!record) return CallSpinErrorCallback(ErrorCodes::SpinNotFound, onError);
    if (!record->active) return CallSpinErrorCallback(ErrorCodes::SpinNotActive, onError);
    // The window includes its start and excludes its end: for 100 to 200, a clock at 100 passes
    // and one at 200 is refused. The device clock is used when no server time is bound.
    const auto now = _serverTime ? _serverTime->GetServerTime()
                                 : std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now());
    // A record read without dates holds the epoch for both, which leaves an empty window: refused.
    if (now < record->start_date || now >= record->end_date)
        return CallSpinErrorCallback(ErrorCodes::SpinInvalidDate, onError);
    // A balance equal to the price is enough: 50 against 50 goes on, 49 is refused.
    if (Balance(record->resource) < record->amount)
        return CallSpinErrorCallback(ErrorCodes::SpinNotEnoughResources, onError);

    auto call = _callFactory ? _callFactory->Create<server::CallSpinLaunch>() : nullptr;
    if (!call) {
        platform::engine::Log::Error("#Spin# no call factory makes the spin call; " + spinId + " is not launched");
        return CallSpinErrorCallback(ErrorCodes::ResultCallError, onError);
    }
    call->spin(spinId);
    auto watch = std::make_shared<AnotherDeviceWatch>(_messageBus, call, onError);
    // Subscribed before the call starts, so a refusal raised while it is starting is heard too.
    watch->Start();
    call->Call(
        [watch, onSuccess, spinId](server::CallBase& c) {
            watch->End();
            const auto& prizes = static_cast<server::CallSpinLaunch&>(c).prizes;
            if (!prizes) platform::engine::Log::Warning("#Spin# the reply to " + spinId + " holds no prizes");
            // A reply without prizes still counts as a success and hands the caller an empty list.
            static const std::vector<coresystems::GachaPrizesModel> kNone;
            if (onSuccess) onSuccess(prizes ? *prizes : kNone);
        },
        [watch, onError](server::CallBase&) {
            watch->End();
            CallSpinErrorCallback(server::ErrorCodes::ResultCallError, onError);
        });
}

} // namespace meta

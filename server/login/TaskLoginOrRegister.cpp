/*
 * DoStart prepares the dynamic model and starts the country lookup; AfterGeoIp then picks
 * registration or login and hands over the two outcome callbacks. The lookup only adds data: with
 * no lookup service, or after a failed one, the flow goes on with the record at hand. Results
 * leave through the message bus, and a success also completes the task, so other code can react to
 * the login without knowing this class.
 */
#include "server/login/TaskLoginOrRegister.h"

#include "kernel/GameSettings.h"
#include "kernel/messaging/IMessageBus.h"
#include "platform/di/Container.h"
#include "platform/engine/Log.h"
#include "server/calls/CoreServerSettings.h"
#include "server/gamedata/IGameDynamicModel.h"
#include "server/gamedata/IGameStaticModel.h"
#include "server/geoip/ICallGeoIp.h"
#include "server/login/ICallUserController.h"
#include "server/login/LoginErrorEvent.h"
#include "server/login/LoginOkEvent.h"

namespace server {

platform::di::NeedList TaskLoginOrRegister::Needs()
{
    using platform::di::Need;
    auto needs = kernel::Task::Needs();
    // Only the game data and the call controller are required, matching the Resolve calls in
    // Inject; the rest may be null and are checked before use.
    for (Need n : {Need::Of<server::gamedata::IGameStaticModel>(), Need::Of<ICallUserController>(),
                   Need::Optional<kernel::IMessageBusGlobalSubscriber>(),
                   Need::Optional<server::gamedata::IGameDynamicModel>(), Need::Optional<ICallGeoIp>(),
                   Need::Optional<kernel::GameSettings>(), Need::Optional<CoreServerSettings>()})
        needs.push_back(n);
    return needs;
}

void TaskLoginOrRegister::Inject(platform::di::Container& container)
{
    kernel::Task::Inject(container);
    _gameData = container.Resolve<server::gamedata::IGameStaticModel>();
    _callUserController = container.Resolve<ICallUserController>();
    _messageBus = container.TryResolve<kernel::IMessageBusGlobalSubscriber>();
    _dynamicModel = container.TryResolve<server::gamedata::IGameDynamicModel>();
    // Held weakly, so the task doesn't keep the container alive.
    _injector = container.weak_from_this();
    _callGeoIp = container.TryResolve<ICallGeoIp>();
    _gameSettings = container.TryResolve<kernel::GameSettings>();
    _serverSettings = container.TryResolve<CoreServerSettings>();
}

void TaskLoginOrRegister::DoStart()
{
    if (auto injector = _injector.lock()) {
        // The model is injected by hand here, before any login or register call goes out. The cast
        // gives null for a missing model or one that takes no injection, and both are skipped.
        if (auto* injectable = dynamic_cast<platform::di::IInjectable*>(_dynamicModel.get()))
            injector->Inject(*injectable);
    }
    if (!_callGeoIp) {
        AfterGeoIp();
        return;
    }
    // Both outcomes go on: a failed lookup leaves the default record (country "ND").
    auto self = platform::engine::Handle<TaskLoginOrRegister>::From(this);
    _callGeoIp->Localize(
        [self](const GeoIpResult&) {
            if (auto* task = self.get()) task->AfterGeoIp();
        },
        [self] {
            if (auto* task = self.get()) task->AfterGeoIp();
        });
}

void TaskLoginOrRegister::AfterGeoIp()
{
    // This path returns without completing the task or publishing an event.
    if (!_callUserController || !_gameData) {
        platform::engine::Log::Error("TaskLoginOrRegister has no call controller or game data; it cannot log in");
        return;
    }
    const GeoIpResult* found = _callGeoIp ? _callGeoIp->geoData() : nullptr;
    // Copied into a local value, with a default record when the lookup has none, so both calls
    // below get a complete record.
    const GeoIpResult geoData = found ? *found : GeoIpResult{};
    auto self = platform::engine::Handle<TaskLoginOrRegister>::From(this);
    // The callbacks hold the bus itself, so the outcome is still published if the task has been
    // destroyed by then.
    auto bus = _messageBus;
    ICallUserController::Completed completed = [self, bus] {
        // The event goes out before Complete, so subscribers such as TaskAuthenticate are notified
        // before the task counts as done.
        if (bus) bus->Notify(LoginOkEvent());
        if (auto* task = self.get()) task->Complete();
    };
    ICallUserController::Failed failed = [bus](std::int32_t result, std::int32_t errorCode) {
        if (bus) bus->Notify(LoginErrorEvent(result, errorCode));
    };
    // An empty stored id leads to Register; any other value, for example "42", leads to Login.
    if (_gameData->LocalUserId().empty())
        _callUserController->Register(std::move(completed), std::move(failed), geoData);
    else
        _callUserController->Login(std::move(completed), std::move(failed), geoData);
}

} // namespace server

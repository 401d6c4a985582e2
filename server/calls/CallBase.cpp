/*
 * Carries one server call from its start to its ending. Call adds the standard parameters, stores
 * the callbacks and hands the object to the engine; once the reply is in, PopulateReply fills
 * result and errorCode, and ProcessResult picks the success or failure ending from them.
 * Subclasses override Call, PopulateReply and the two OnTerminated methods. A live flag shared
 * with the engine silences dropped calls, so it is checked again after each notification.
 */
#include "server/calls/CallBase.h"

#include "kernel/GameSettings.h"
#include "kernel/KernelSettings.h"
#include "kernel/json/IJsonSystem.h"
#include "kernel/messaging/IMessageBus.h"
#include "platform/di/Container.h"
#include "platform/engine/Log.h"
#include "platform/json/JsonWriter.h"
#include "server/analytics/ErrorEvent.h"
#include "server/analytics/IAnalyticsProvider.h"
#include "server/calls/ErrorCodes.h"
#include "server/calls/IHoursDifferenceSource.h"
#include "server/calls/IWebCallEngine.h"
#include "server/calls/ResultCodesReply.h"
#include "server/calls/WebCallEngineEvents.h"

namespace server {

platform::di::NeedList CallBase::Needs()
{
    using platform::di::Need;
    return {Need::Of<IWebCallEngine>(),
            Need::Of<kernel::GameSettings>(),
            Need::Of<analytics::IAnalyticsProvider>(),
            Need::Of<kernel::IMessageBusGlobalSubscriber>(),
            Need::Of<IHoursDifferenceSource>(),
            Need::Of<kernel::KernelSettings>()};
}

void CallBase::Inject(platform::di::Container& container)
{
    callEngine = container.Resolve<IWebCallEngine>();
    _gameSettings = container.Resolve<kernel::GameSettings>();
    _analyticsProvider = container.Resolve<analytics::IAnalyticsProvider>();
    _messageBus = container.Resolve<kernel::IMessageBusGlobalSubscriber>();
    _serverTimeController = container.Resolve<IHoursDifferenceSource>();
    _kernelSettings = container.Resolve<kernel::KernelSettings>();
}

void CallBase::JsonFields(platform::json::FieldList<CallBase>& f)
{
    f.Field("result", &CallBase::result);
    f.Field("errorCode", &CallBase::errorCode);
}

void CallBase::Call(Callback onOk, Callback onFail)
{
    // Subclass overrides have added their own parameters by now. An existing name is replaced in
    // its place, so the values set here win over earlier ones of the same name.
    AddParameter("version", _gameSettings ? _gameSettings->APP_VERSION : 0.0f);
    AddParameter("protocol_version", 2);
    AddParameter("os", "ANDROID");
    AddParameter("time_zone_diff", _serverTimeController ? _serverTimeController->GetHoursDifferenceWithServer() : 0);
    _actionOnOk = std::move(onOk);
    _actionOnFail = std::move(onFail);

    // weak_from_this gives an empty pointer for an object no shared_ptr owns, where
    // shared_from_this would throw. This guard and the next only log: neither callback runs.
    std::shared_ptr<CallBase> self = weak_from_this().lock();
    if (!self) {
        platform::engine::Log::Error("#Server# call " + _command + " is not held by a shared pointer; it is not sent");
        return;
    }
    if (!callEngine) {
        platform::engine::Log::Error("#Server# call " + _command + " has no call engine; it is not sent");
        return;
    }
    callEngine->AddNewCall(std::move(self));
}

void CallBase::AttachToEngine(std::shared_ptr<const bool> engineLive)
{
    _engineLive = std::move(engineLive);
    _failureEntered = false;
}

void CallBase::OnTerminatedOk()
{
    if (_messageBus) _messageBus->Notify(OnCallBaseOk(shared_from_this()));
    if (IsDropped()) return;
    if (_actionOnOk) _actionOnOk(*this);
}

void CallBase::OnTerminatedFail()
{
    // Set before the callback, so the flag already reads true while it runs or if it throws.
    _failureEntered = true;
    if (_actionOnFail) _actionOnFail(*this);
}

void CallBase::PopulateReply(kernel::IJsonSystem& json, std::string_view reply)
{
    if (ReadResultCodesReply(reply, result, errorCode)) return;
    // Here *this is seen as a plain CallBase, so only result and errorCode are filled; subclasses
    // with more fields must override this method.
    json.PopulateObject(reply, *this);
}

std::string CallBase::ParametersWithoutSessionAsJson() const
{
    platform::json::JsonWriter writer;
    writer.StartObject();
    for (const auto& [name, value] : callParameters) {
        if (name == "session") continue;
        writer.Key(name);
        // Each value is written as a JSON string, numbers too: protocol_version 2 comes out as
        // "protocol_version":"2".
        writer.String(value.ToText());
    }
    writer.EndObject();
    return writer.Take();
}

void CallBase::ProcessResult()
{
    // Only 1 is success. 0, 2 and unknown codes take the failure path, as does a reply that leaves
    // result at its initial 0.
    if (result == static_cast<std::int32_t>(eResult::RESULT_OK)) {
        OnTerminatedOk();
        return;
    }
    bool blocked = false;
    try {
        std::string parameters = ParametersWithoutSessionAsJson();
        if (errorCode == ErrorCodes::ResultSessionAnotherDevice) {
            if (_messageBus) _messageBus->Notify(OnCallAnotherDeviceError(shared_from_this()));
            if (IsDropped()) return;
            if (_analyticsProvider)
                _analyticsProvider->SendEvent(analytics::ErrorEvent("RESULT 2 ANOTHER DEVICE SESSION",
                                                                    analytics::ErrorEvent::ESeverity::Warning,
                                                                    std::move(parameters)));
            // Set last, so a report that throws earlier leaves it false and the failure callback
            // still runs.
            blocked = true;
        } else if (_analyticsProvider) {
            _analyticsProvider->SendEvent(analytics::ErrorEvent("RESULT 2 ON CALL " + _command,
                                                                analytics::ErrorEvent::ESeverity::Warning,
                                                                std::move(parameters)));
        }
    } catch (const std::exception& e) {
        // The report is best effort; the ending below still follows.
        platform::engine::Log::Warning(std::string("#Server# error report of call ") + _command + " failed: " + e.what());
    }
    if (IsDropped()) return;
    // Without settings, blocking is on. A session taken by another device then ends with the
    // notification and no failure callback; with blocking off, or for other error codes, the
    // callback runs.
    const bool blockOn = !_kernelSettings || _kernelSettings->BlockCallOnInvalidSession();
    if (!(blocked && blockOn)) OnTerminatedFail();
}

} // namespace server

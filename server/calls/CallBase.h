#pragma once

#include "platform/di/IInjectable.h"
#include "platform/json/FieldList.h"
#include "server/calls/CallParameter.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kernel {
class GameSettings;
class KernelSettings;
class IMessageBusGlobalSubscriber;
class IJsonSystem;
} // namespace kernel

namespace server::analytics {
class IAnalyticsProvider;
}

namespace server {

class IWebCallEngine;
class IHoursDifferenceSource;

// Base of every server call: its route, parameters, priority and tries, and, once the reply has been
// read, the reply's values. Calls are made by the call factory (always held by std::shared_ptr),
// filled through their setters and started once with Call; the engine does the rest.
//
// Reply fields are the JSON field list: `result` and `errorCode` here, each call class its own
// (declare `static void JsonFields(FieldList<Derived>&)` starting with `f.Base<ParentCall>()` and
// override PopulateReply so the reply is read through the derived list).
class CallBase : public platform::di::IInjectable, public std::enable_shared_from_this<CallBase> {
public:
    enum class ePriority : std::int32_t { PRIORITY_NORMAL = 0, PRIORITY_URGENT = 1, PRIORITY_NOW = 2 };
    enum class eResult : std::int32_t { RESULT_FATAL_ERROR = 0, RESULT_OK = 1, RESULT_CALL_ERROR = 2 };
    using Callback = std::function<void(CallBase&)>;

    CallBase() = default;
    ~CallBase() override = default;
    CallBase(const CallBase&) = delete;
    CallBase& operator=(const CallBase&) = delete;

    // --- injection ---
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    // --- virtual operations, in slot order ---
    // Adds the standard parameters, keeps the callbacks (either may be empty) and hands the call to
    // the engine. Overrides add their own send-time parameters first, then call this.
    virtual void Call(Callback onOk = {}, Callback onFail = {});
protected:
    // Publishes OnCallBaseOk, then runs the success callback. Overrides do their own work first.
    virtual void OnTerminatedOk();
    // Runs the failure callback.
    virtual void OnTerminatedFail();

public:
    // Ends the call according to `result`.
    void ProcessResult();

    // Reads the reply text onto the reply fields (throws platform::json::JsonException). A reply of the
    // codes alone is read without the JSON service (see ReadResultCodesReply).
    virtual void PopulateReply(kernel::IJsonSystem& json, std::string_view reply);

    // --- state ---
    std::int32_t leftTries() const { return _leftTries; }
    void setLeftTries(std::int32_t tries) { _leftTries = tries; }
    const std::string& command() const { return _command; }
    ePriority priority() const { return _priority; }

    // Whether the engine that holds the call dropped it (Stop): it must then neither call back nor publish.
    bool IsDropped() const { return _engineLive && !*_engineLive; }
    // Whether the failure callback has been entered for the current ending.
    bool FailureCallbackEntered() const { return _failureEntered; }

    // Used by the engine when it takes the call over.
    void AttachToEngine(std::shared_ptr<const bool> engineLive);

    // The parameters as texts for error reports, without "session".
    std::string ParametersWithoutSessionAsJson() const;

    static void JsonFields(platform::json::FieldList<CallBase>& f);

    std::int32_t result = 0;
    CallParameters callParameters;
    std::int32_t errorCode = -1;

    // Injected services.
    std::shared_ptr<IWebCallEngine> callEngine;
    std::shared_ptr<analytics::IAnalyticsProvider> _analyticsProvider;
    std::shared_ptr<kernel::IMessageBusGlobalSubscriber> _messageBus;
    std::shared_ptr<IHoursDifferenceSource> _serverTimeController;

protected:
    void setCommand(std::string command) { _command = std::move(command); }

    void AddParameter(const std::string& name, std::string text) { callParameters.insert_or_assign(name, CallParameter(std::move(text))); }
    void AddParameter(const std::string& name, const char* text) { callParameters.insert_or_assign(name, CallParameter(text)); }
    template <class T>
    void AddParameter(const std::string& name, T value)
    {
        if constexpr (std::is_same_v<T, bool>)
            callParameters.insert_or_assign(name, CallParameter(value));
        else if constexpr (std::is_integral_v<T>)
            callParameters.insert_or_assign(name, CallParameter(static_cast<std::int32_t>(value)));
        else if constexpr (std::is_floating_point_v<T>)
            callParameters.insert_or_assign(name, CallParameter(static_cast<float>(value)));
        else
            callParameters.insert_or_assign(name, CallParameter(std::move(value)));
    }

    std::int32_t _leftTries = 0;
    std::string _command;
    ePriority _priority = ePriority::PRIORITY_NORMAL;
    Callback _actionOnOk;
    Callback _actionOnFail;

private:
    std::shared_ptr<kernel::GameSettings> _gameSettings;
    std::shared_ptr<kernel::KernelSettings> _kernelSettings;
    std::shared_ptr<const bool> _engineLive;
    bool _failureEntered = false;

    friend class WebCallJsonEngine;
};

} // namespace server

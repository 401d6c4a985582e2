#pragma once

#include "kernel/messaging/IMessageBusEvent.h"
#include "server/calls/ErrorCodes.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

namespace server {

class CallBase;

// The outcome events of server calls, published on the bus. Their fields are fixed at construction.

// A call ended in success, before its success callback.
struct OnCallBaseOk : kernel::IMessageBusEvent {
    explicit OnCallBaseOk(std::shared_ptr<CallBase> call) : CallObject(std::move(call)) {}
    const std::shared_ptr<CallBase> CallObject;
};

// A call failed because its session is in use on another device.
struct OnCallAnotherDeviceError : kernel::IMessageBusEvent {
    explicit OnCallAnotherDeviceError(std::shared_ptr<CallBase> call) : CallObject(std::move(call)) {}
    const std::shared_ptr<CallBase> CallObject;
};

// A reply was read and is not a server error. Every answered call tells one, so the reply is not
// copied: it is the publisher's text, valid while the event is being told.
struct CallSuccessEvent : kernel::IMessageBusEvent {
    CallSuccessEvent(std::shared_ptr<CallBase> call, std::string_view reply) : Call(std::move(call)), Reply(reply) {}
    const std::shared_ptr<CallBase> Call;
    const std::string_view Reply;
};

// A reply was read and is a server error, or the connection failed.
struct CallServerErrorEvent : kernel::IMessageBusEvent {
    CallServerErrorEvent(std::shared_ptr<CallBase> call, std::int32_t errorCode, std::string reply)
        : Call(std::move(call)), ErrorId(std::to_string(errorCode)), ErrorCode(errorCode), Reply(std::move(reply))
    {
    }
    const std::shared_ptr<CallBase> Call;
    const std::string ErrorId;
    const std::int32_t ErrorCode;
    const std::string Reply;
};

// The reply was an HTML page: something between the game and its server answered instead.
struct CallProxyErrorEvent : kernel::IMessageBusEvent {
    static constexpr const char* kReply = "Your ISP or proxy is blocking the connection to the game servers.";
    explicit CallProxyErrorEvent(std::shared_ptr<CallBase> call)
        : Call(std::move(call)), ErrorId("PROXY_ERROR"), ErrorCode(ErrorCodes::ConnectionError), Reply(kReply)
    {
    }
    const std::shared_ptr<CallBase> Call;
    const std::string ErrorId;
    const std::int32_t ErrorCode;
    const std::string Reply;
};

// The client failed while handling a reply.
struct CallClientErrorEvent : kernel::IMessageBusEvent {
    CallClientErrorEvent(std::exception_ptr exception, std::string message, std::string stackTrace,
                         std::shared_ptr<CallBase> call, std::string reply)
        : Exception(std::move(exception)), ExceptionMessage(std::move(message)), StackTrace(std::move(stackTrace)),
          Call(std::move(call)), Reply(std::move(reply))
    {
    }
    const std::exception_ptr Exception;
    const std::string ExceptionMessage;
    const std::string StackTrace;
    const std::shared_ptr<CallBase> Call;
    const std::string Reply;
};

// Declared for analytics; nothing publishes it.
struct CallStartedEvent : kernel::IMessageBusEvent {
    explicit CallStartedEvent(std::shared_ptr<CallBase> call) : Call(std::move(call)) {}
    const std::shared_ptr<CallBase> Call;
};

} // namespace server

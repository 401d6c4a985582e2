#pragma once

#include "kernel/messaging/IMessageBusEvent.h"

#include <cstdint>

namespace server {

// Registration or login ended in its failure callback; the login task stays incomplete.
struct LoginErrorEvent : kernel::IMessageBusEvent {
    LoginErrorEvent(std::int32_t result_, std::int32_t errorCode_) : result(result_), errorCode(errorCode_) {}
    std::int32_t result = 0;
    std::int32_t errorCode = 0;
};

} // namespace server

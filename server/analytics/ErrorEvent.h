#pragma once

#include "server/analytics/IEvent.h"

#include <cstdint>
#include <string>
#include <utility>

namespace server::analytics {

// Analytics record of an error. Only Message may change after construction.
class ErrorEvent : public IEvent {
public:
    enum class ESeverity : int32_t { Info = 0, Warning = 1, Error = 2, Critical = 3, Debug = 4 };

    ErrorEvent(std::string name, ESeverity severity, std::string message)
        : _name(std::move(name)), _severity(severity), Message(std::move(message))
    {
    }

    const std::string& Name() const { return _name; }
    ESeverity Severity() const { return _severity; }

private:
    std::string _name;
    ESeverity _severity;

public:
    std::string Message;
};

// "Info" ... "Debug"; any other value as its decimal digits.
std::string ToString(ErrorEvent::ESeverity severity);

} // namespace server::analytics

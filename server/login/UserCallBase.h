#pragma once

#include "platform/engine/Log.h"
#include "server/calls/CatalogueCall.h"

#include <string>

namespace server {

// Ground of the user calls: the session as it is when the call is made, and parameters that can be
// given once per call (a second set keeps the first value).
template <class Derived>
class UserCallBase : public RoutedCall<Derived, CatalogueCall> {
public:
    static constexpr eSessionTaken kSession = eSessionTaken::AtCreation;

protected:
    void AddFirst(const std::string& name, CallParameter value)
    {
        if (this->callParameters.contains(name)) {
            platform::engine::Log::Warning("#Server# the parameter " + name + " of " + this->command() +
                                           " is already set; the first value is kept");
            return;
        }
        this->AddOnce(name, std::move(value));
    }
};

} // namespace server

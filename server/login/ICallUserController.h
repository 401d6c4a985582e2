#pragma once

#include "server/geoip/GeoIpResult.h"

#include <cstdint>
#include <functional>

namespace server {

// Builds and sends the registration and the login. One of the two callbacks runs per call, except
// when the server-call engine calls neither (a session in use on another device).
class ICallUserController {
public:
    using Completed = std::function<void()>;
    using Failed = std::function<void(std::int32_t result, std::int32_t errorCode)>;

    virtual ~ICallUserController() = default;
    virtual void Register(Completed onCompleted, Failed onFailed, const GeoIpResult& geoIp) = 0;
    virtual void Login(Completed onCompleted, Failed onFailed, const GeoIpResult& geoIp) = 0;
};

} // namespace server

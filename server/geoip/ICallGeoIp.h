#pragma once

#include "server/geoip/GeoIpResult.h"

namespace server {

// The geolocation lookup as its readers see it: the last reply, or none before the first lookup.
// (The lookup itself, with its cache and callbacks, joins this port with the server services.)
class ICallGeoIp {
public:
    virtual ~ICallGeoIp() = default;
    virtual const GeoIpResult* geoData() const = 0;
};

} // namespace server

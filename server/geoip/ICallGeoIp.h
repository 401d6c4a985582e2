#pragma once

#include "server/geoip/GeoIpResult.h"

#include <functional>

namespace server {

// The geolocation lookup: the record of the last lookup, and the lookup itself.
class ICallGeoIp {
public:
    using OnOk = std::function<void(const GeoIpResult&)>;
    using OnFail = std::function<void()>;

    virtual ~ICallGeoIp() = default;
    // The record of the last Localize; none before the first one.
    virtual const GeoIpResult* geoData() const = 0;
    // Answers at most one of the callbacks (either may be empty). A port without a lookup of its own
    // answers from the record it holds.
    virtual void Localize(OnOk onOk, OnFail onFail)
    {
        if (const GeoIpResult* data = geoData()) {
            if (onOk) onOk(*data);
        } else if (onFail) {
            onFail();
        }
    }
};

} // namespace server

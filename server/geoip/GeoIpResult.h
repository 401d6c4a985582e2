/*
 * Holds one geolocation reply as text fields and maps each to its JSON key. The same mapping
 * serves a reply fresh from the network and one stored on the device, so a renamed key also
 * affects texts stored earlier.
 */
#pragma once

#include <string>

#include "platform/json/FieldList.h"

namespace server {

// The geolocation lookup's reply. A new record answers "ND" ("No disp") until a reply is read onto it;
// keys a reply lacks keep their values.
struct GeoIpResult {
    std::string geoplugin_request;
    std::string geoplugin_status;
    std::string geoplugin_credit;
    std::string geoplugin_city;
    std::string geoplugin_region;
    std::string geoplugin_areaCode;
    std::string geoplugin_dmaCode;
    // These defaults let a reader show a country before any reply is read. Reading
    // {"geoplugin_countryCode":"ES"} onto a new record gives "ES" here, while the name stays "No
    // disp" and the continent "ND".
    std::string geoplugin_countryCode = "ND";
    std::string geoplugin_countryName = "No disp";
    std::string geoplugin_continentCode = "ND";
    // Coordinates are kept as text and start empty, so code that calculates with them must convert
    // them and handle the empty case.
    std::string geoplugin_latitude;
    std::string geoplugin_longitude;
    std::string geoplugin_regionCode;
    std::string geoplugin_regionName;
    std::string geoplugin_currencyCode;
    std::string geoplugin_currencySymbol;
    std::string geoplugin_currencySymbol_UTF8;
    std::string geoplugin_currencyConverter;

    // A member takes part in reading only if it is listed here, so a new field needs both a
    // declaration and an entry. The key strings must match the reply's keys exactly.
    static void JsonFields(platform::json::FieldList<GeoIpResult>& f)
    {
        f.Field("geoplugin_request", &GeoIpResult::geoplugin_request);
        f.Field("geoplugin_status", &GeoIpResult::geoplugin_status);
        f.Field("geoplugin_credit", &GeoIpResult::geoplugin_credit);
        f.Field("geoplugin_city", &GeoIpResult::geoplugin_city);
        f.Field("geoplugin_region", &GeoIpResult::geoplugin_region);
        f.Field("geoplugin_areaCode", &GeoIpResult::geoplugin_areaCode);
        f.Field("geoplugin_dmaCode", &GeoIpResult::geoplugin_dmaCode);
        f.Field("geoplugin_countryCode", &GeoIpResult::geoplugin_countryCode);
        f.Field("geoplugin_countryName", &GeoIpResult::geoplugin_countryName);
        f.Field("geoplugin_continentCode", &GeoIpResult::geoplugin_continentCode);
        f.Field("geoplugin_latitude", &GeoIpResult::geoplugin_latitude);
        f.Field("geoplugin_longitude", &GeoIpResult::geoplugin_longitude);
        f.Field("geoplugin_regionCode", &GeoIpResult::geoplugin_regionCode);
        f.Field("geoplugin_regionName", &GeoIpResult::geoplugin_regionName);
        f.Field("geoplugin_currencyCode", &GeoIpResult::geoplugin_currencyCode);
        f.Field("geoplugin_currencySymbol", &GeoIpResult::geoplugin_currencySymbol);
        // This key differs from the previous one only by its suffix; each fills its own member.
        f.Field("geoplugin_currencySymbol_UTF8", &GeoIpResult::geoplugin_currencySymbol_UTF8);
        f.Field("geoplugin_currencyConverter", &GeoIpResult::geoplugin_currencyConverter);
    }
};

} // namespace server

#pragma once

#include "platform/di/IInjectable.h"
#include "platform/di/TypeInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/json/FieldList.h"
#include "server/geoip/ICallGeoIp.h"
#include "server/login/HttpDrainHook.h"

#include <memory>
#include <optional>
#include <string>

namespace platform::engine {
class Preferences;
}
namespace platform::net {
class IHttpClient;
}
namespace kernel {
class IJsonSystem;
}
namespace server::analytics {
class IAnalyticsProvider;
}

namespace server {

class CoreServerSettings;

// Looks up the player's country with one GET of the geolocation service. The last reply that reads
// is kept in the preferences ("geoip_data"), so later starts answer at once from it and refresh it in
// the background. The reply holds location data: it goes to the log only, never to analytics.
class CallGeoIp : public platform::engine::Component, public ICallGeoIp, public platform::di::IInjectable {
public:
    using Interfaces = platform::di::TypeList<ICallGeoIp>;
    static constexpr const char* kPreferenceKey = "geoip_data";
    static constexpr const char* kNone = "-";

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    // Services for use without a container.
    void SetServices(std::shared_ptr<platform::net::IHttpClient> http,
                     std::shared_ptr<server::analytics::IAnalyticsProvider> analytics,
                     std::shared_ptr<platform::engine::Preferences> preferences);

    const GeoIpResult* geoData() const override { return _geoData ? &*_geoData : nullptr; }
    void Localize(OnOk onOk, OnFail onFail) override;

    void OnDestroy() override;

    // The service's address; empty means "json.gp" in the server's static storage.
    std::string url;

    static void JsonFields(platform::json::FieldList<CallGeoIp>& f) { f.Field("url", &CallGeoIp::url); }

private:
    platform::engine::Routine CheckIp(OnOk onOk, OnFail onFail);
    std::string Address() const;
    platform::engine::Preferences* Prefs() const;
    // Reads the text onto the record; false when it is not a readable JSON object.
    bool ReadOnto(const std::string& text, GeoIpResult& record) const;

    std::optional<GeoIpResult> _geoData;
    std::shared_ptr<server::analytics::IAnalyticsProvider> _analyticsProvider;
    std::shared_ptr<platform::net::IHttpClient> _http;
    std::shared_ptr<kernel::IJsonSystem> _json;
    std::shared_ptr<CoreServerSettings> _serverSettings;
    std::shared_ptr<platform::engine::Preferences> _preferences;
    HttpDrainHook _drain;
};

} // namespace server

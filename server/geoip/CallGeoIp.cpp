/*
 * Finds the player's location from a stored reply or, failing that, from the network. Localize
 * tries the stored text first and answers from it, then starts CheckIp without callbacks to renew
 * the text; with nothing readable stored, CheckIp carries the caller's callbacks and gives the
 * answer itself. Both paths parse through ReadOnto and share the stored text and the _geoData
 * record.
 */
#include "server/geoip/CallGeoIp.h"

#include "kernel/assertions/Debug.h"
#include "kernel/json/IJsonSystem.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/Await.h"
#include "platform/engine/Preferences.h"
#include "platform/json/JsonSerializer.h"
#include "platform/json/Value.h"
#include "platform/net/IHttpClient.h"
#include "server/analytics/ErrorEvent.h"
#include "server/analytics/IAnalyticsProvider.h"
#include "server/calls/CoreServerSettings.h"

namespace server {

using kernel::Debug;

// Everything is optional: without a client the lookup fails, and without a JSON system the
// built-in serializer reads the reply.
platform::di::NeedList CallGeoIp::Needs()
{
    using platform::di::Need;
    return {Need::Optional<server::analytics::IAnalyticsProvider>(), Need::Optional<platform::net::IHttpClient>(),
            Need::Optional<kernel::IJsonSystem>(), Need::Optional<CoreServerSettings>(),
            Need::Optional<platform::engine::Preferences>()};
}

void CallGeoIp::Inject(platform::di::Container& container)
{
    _analyticsProvider = container.TryResolve<server::analytics::IAnalyticsProvider>();
    _http = container.TryResolve<platform::net::IHttpClient>();
    _json = container.TryResolve<kernel::IJsonSystem>();
    _serverSettings = container.TryResolve<CoreServerSettings>();
    // Unlike the other services, preferences given earlier stay in place when the container has
    // none.
    if (auto prefs = container.TryResolve<platform::engine::Preferences>()) _preferences = prefs;
}

void CallGeoIp::SetServices(std::shared_ptr<platform::net::IHttpClient> http,
                            std::shared_ptr<server::analytics::IAnalyticsProvider> analytics,
                            std::shared_ptr<platform::engine::Preferences> preferences)
{
    _http = std::move(http);
    _analyticsProvider = std::move(analytics);
    _preferences = std::move(preferences);
}

void CallGeoIp::OnDestroy() { _drain.Release(); }

// Given preferences win over the running application's; null when there are neither.
platform::engine::Preferences* CallGeoIp::Prefs() const
{
    if (_preferences) return _preferences.get();
    if (auto* app = platform::engine::Application::TryCurrent()) return &app->Prefs();
    return nullptr;
}

std::string CallGeoIp::Address() const
{
    // A set url is used whole; otherwise the file name is appended directly to the storage
    // address, with no separator added.
    if (!url.empty()) return url;
    return (_serverSettings ? _serverSettings->S3URL() : std::string()) + "json.gp";
}

// A failure while filling can leave the record partly written, so callers pass a throwaway record
// or reset theirs afterwards.
bool CallGeoIp::ReadOnto(const std::string& text, GeoIpResult& record) const
{
    try {
        // Only an object describes a location; any other JSON value is as unreadable as no JSON at all.
        const platform::json::Value parsed = platform::json::Value::Parse(text);
        if (!parsed.IsObject()) return false;
        if (_json)
            _json->PopulateObject(text, record);
        else
            platform::json::JsonSerializer().PopulateFrom(parsed, record);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void CallGeoIp::Localize(OnOk onOk, OnFail onFail)
{
    auto* prefs = Prefs();
    const std::string stored = prefs ? prefs->GetString(kPreferenceKey, kNone) : std::string(kNone);
    // Starts from a fresh record so that nothing from an earlier lookup shows through where the
    // new text lacks a key.
    _geoData.emplace();
    if (stored != kNone) {
        Debug::Log("GEO IP CACHED!");
        if (ReadOnto(stored, *_geoData)) {
            if (onOk) onOk(*_geoData);
            // Only the stored text is refreshed; the record keeps what was read above.
            platform::engine::StartRoutine(*this, CheckIp({}, {}));
            return;
        }
        // Drops whatever the unreadable text may have left in the record.
        _geoData.emplace();
    }
    platform::engine::StartRoutine(*this, CheckIp(std::move(onOk), std::move(onFail)));
}

// The callbacks are taken by value so that they live in the coroutine and survive the wait for the
// reply.
platform::engine::Routine CallGeoIp::CheckIp(OnOk onOk, OnFail onFail)
{
    Debug::Log("#networking# Calling geo ip...");
    if (!_http) {
        if (onFail) onFail();
        co_return;
    }
    _drain.Ensure(_http);
    auto request = _http->Get(Address());
    co_await platform::engine::Await(request);
    const auto& response = request->response();
    Debug::Log("#networking# Geo ip result: " + response.body);

    // Network and status failures reach the caller but send no analytics event; that is kept for
    // the failure further down.
    if (response.networkError || response.status != 200) {
        if (onFail) onFail();
        co_return;
    }
    // The reply is tried on a separate record first, so an unreadable one replaces neither the
    // stored text nor _geoData.
    GeoIpResult probe;
    bool stored = false;
    if (ReadOnto(response.body, probe)) {
        if (auto* prefs = Prefs()) {
            prefs->SetString(kPreferenceKey, response.body);
            stored = true;
        }
    }
    // Also reached by a readable reply when there are no preferences to keep it in.
    if (!stored) {
        // A background refresh has no onFail, so its failure stays silent and sends no event.
        if (onFail) {
            if (_analyticsProvider)
                _analyticsProvider->SendEvent(server::analytics::ErrorEvent(
                    "GEOIP_FAILED", server::analytics::ErrorEvent::ESeverity::Error, "Failed to get Geo IP"));
            onFail();
        }
        co_return;
    }
    // A background refresh has no onOk either, and so leaves the record already handed out
    // unchanged.
    if (onOk) {
        if (!_geoData) _geoData.emplace();
        ReadOnto(response.body, *_geoData);
        onOk(*_geoData);
    }
}

} // namespace server

/*
 * Records attribution calls and relays the service's answers to the receiver given to InitSDK.
 * That receiver is held as a plain pointer and not owned, so it has to stay alive while
 * DeliverCallback may be called, or be replaced by another InitSDK.
 */
#include "platform/sdk/AttributionClient.h"

#include <nlohmann/json.hpp>

namespace platform::sdk {

std::shared_ptr<AttributionClient> AttributionClient::Shared()
{
    static auto shared = std::make_shared<AttributionClient>();
    return shared;
}

void AttributionClient::InitSDK(const std::string& appKey, const std::string& appId,
                                IAttributionCallbackReceiver* callbacks)
{
    _callbacks = callbacks;
    _log.Add("InitSDK key=" + SdkCallLog::Mask(appKey) + " app=" + SdkCallLog::Mask(appId) +
             (callbacks ? " callbacks=set" : " callbacks=none"));
}

void AttributionClient::StartSDK()
{
    _started = true;
    _log.Add("StartSDK");
}

void AttributionClient::SetCustomerUserId(const std::string& userId)
{
    _log.Add("SetCustomerUserId " + SdkCallLog::Mask(userId));
}

void AttributionClient::SetCurrencyCode(const std::string& currencyCode) { _log.Add("SetCurrencyCode " + currencyCode); }

void AttributionClient::SetIsDebug(bool debug) { _log.Add(std::string("SetIsDebug ") + (debug ? "true" : "false")); }

void AttributionClient::SendEvent(const std::string& name, const Values& values)
{
    // The values come from a sorted map and ordered_json keeps insertion order, so members are
    // logged in key order.
    nlohmann::ordered_json shown = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values) shown[key] = value;
    _log.Add("SendEvent " + name + " " + shown.dump());
}

void AttributionClient::AFLog(const std::string& method, const std::string& text)
{
    _log.Add("AFLog " + method + ": " + text);
}

std::optional<AttributionClient::Values> AttributionClient::CallbackStringToDictionary(const std::string& json)
{
    // With exceptions turned off, malformed text yields a discarded value instead of a throw, and
    // the next line answers none for it.
    const auto parsed = nlohmann::json::parse(json, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    Values values;
    for (const auto& [key, value] : parsed.items())
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return values;
}

bool AttributionClient::DeliverCallback(const std::string& methodName, const std::string& text)
{
    // Before InitSDK, or after one with a null receiver, the answer is dropped.
    if (_callbacks == nullptr) return false;
    return _callbacks->ReceiveCallback(methodName, text);
}

} // namespace platform::sdk

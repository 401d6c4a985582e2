/*
 * Receives the attribution service's callbacks by method name and passes the text to the matching
 * handler, which hands it to the client's AFLog. The two success handlers also check that the text
 * is a JSON object; the parsed result is not kept.
 */
#include "server/analytics/AppsFlyerCallbackListener.h"

#include "platform/engine/Log.h"

namespace server::analytics {

using platform::sdk::AttributionClient;

// A null client is replaced by the shared one, the same fallback the adapter uses.
AppsFlyerCallbackListener::AppsFlyerCallbackListener(std::shared_ptr<AttributionClient> client)
    : _client(client ? std::move(client) : AttributionClient::Shared())
{
}

bool AppsFlyerCallbackListener::ReceiveCallback(const std::string& methodName, const std::string& text)
{
    // Names must match exactly, including case: "OnAppOpenAttribution" would end in the last
    // branch and answer false.
    if (methodName == "onConversionDataSuccess") onConversionDataSuccess(text);
    else if (methodName == "onConversionDataFail") onConversionDataFail(text);
    else if (methodName == "onAppOpenAttribution") onAppOpenAttribution(text);
    else if (methodName == "onAppOpenAttributionFailure") onAppOpenAttributionFailure(text);
    else {
        platform::engine::Log::Warning("Attribution callback " + methodName + " is not handled");
        return false;
    }
    // True says only that the name was known; a text that fails its JSON check still gives true.
    return true;
}

void AppsFlyerCallbackListener::onConversionDataSuccess(const std::string& conversionData)
{
    // Comes before the check, so a text that is not a JSON object reaches AFLog as well.
    _client->AFLog("didReceiveConversionData", conversionData);
    if (!AttributionClient::CallbackStringToDictionary(conversionData))
        platform::engine::Log::Warning("Attribution conversion data is not a JSON object");
}

void AppsFlyerCallbackListener::onConversionDataFail(const std::string& error)
{
    _client->AFLog("didReceiveConversionDataWithError", error);
}

void AppsFlyerCallbackListener::onAppOpenAttribution(const std::string& attributionData)
{
    _client->AFLog("onAppOpenAttribution", attributionData);
    if (!AttributionClient::CallbackStringToDictionary(attributionData))
        platform::engine::Log::Warning("Attribution open data is not a JSON object");
}

void AppsFlyerCallbackListener::onAppOpenAttributionFailure(const std::string& error)
{
    _client->AFLog("onAppOpenAttributionFailure", error);
}

} // namespace server::analytics

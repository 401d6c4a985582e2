#pragma once

#include "platform/engine/Component.h"
#include "platform/sdk/AttributionClient.h"

#include <memory>
#include <string>

namespace server::analytics {

// The object the attribution client calls back by method name. Conversion data is parsed (to check
// it reads) but not kept.
class AppsFlyerCallbackListener : public platform::engine::Component, public platform::sdk::IAttributionCallbackReceiver {
public:
    explicit AppsFlyerCallbackListener(std::shared_ptr<platform::sdk::AttributionClient> client = nullptr);

    bool ReceiveCallback(const std::string& methodName, const std::string& text) override;

    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& attributionData);
    void onAppOpenAttributionFailure(const std::string& error);

    void SetClient(std::shared_ptr<platform::sdk::AttributionClient> client) { _client = std::move(client); }

private:
    std::shared_ptr<platform::sdk::AttributionClient> _client;
};

} // namespace server::analytics

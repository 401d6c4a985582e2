#pragma once

#include "platform/sdk/SdkCallLog.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::sdk {

// Stand-in for the game-analytics service's client: remembers its configured resource currencies and
// records every event it is handed.
class GameAnalyticsClient {
public:
    enum class FlowType { Source, Sink };
    enum class ErrorSeverity { Debug, Info, Warning, Error, Critical };

    GameAnalyticsClient() : _log("GameAnalytics") {}
    static std::shared_ptr<GameAnalyticsClient> Shared();

    void Initialize();
    bool IsInitialized() const { return _initialized; }
    // The configured currency names, readable and writable by index.
    std::vector<std::string>& ResourceCurrencies() { return _resourceCurrencies; }

    void NewDesignEvent(const std::string& eventId);
    void NewDesignEvent(const std::string& eventId, float value);
    void NewResourceEvent(FlowType flow, const std::string& currency, int amount, const std::string& itemType,
                          const std::string& itemId);
    void NewErrorEvent(ErrorSeverity severity, const std::string& message);

    const SdkCallLog& Log() const { return _log; }
    SdkCallLog& Log() { return _log; }

private:
    SdkCallLog _log;
    bool _initialized = false;
    std::vector<std::string> _resourceCurrencies;
};

const char* ToString(GameAnalyticsClient::ErrorSeverity severity);

} // namespace platform::sdk

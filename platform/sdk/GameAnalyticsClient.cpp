#include "platform/sdk/GameAnalyticsClient.h"

#include <fmt/format.h>

namespace platform::sdk {

std::shared_ptr<GameAnalyticsClient> GameAnalyticsClient::Shared()
{
    static auto shared = std::make_shared<GameAnalyticsClient>();
    return shared;
}

const char* ToString(GameAnalyticsClient::ErrorSeverity severity)
{
    switch (severity) {
    case GameAnalyticsClient::ErrorSeverity::Debug: return "Debug";
    case GameAnalyticsClient::ErrorSeverity::Info: return "Info";
    case GameAnalyticsClient::ErrorSeverity::Warning: return "Warning";
    case GameAnalyticsClient::ErrorSeverity::Error: return "Error";
    case GameAnalyticsClient::ErrorSeverity::Critical: return "Critical";
    }
    return "Error";
}

void GameAnalyticsClient::Initialize()
{
    _initialized = true;
    _log.Add("Initialize");
}

void GameAnalyticsClient::NewDesignEvent(const std::string& eventId) { _log.Add("DesignEvent " + eventId); }

void GameAnalyticsClient::NewDesignEvent(const std::string& eventId, float value)
{
    _log.Add(fmt::format("DesignEvent {} value={}", eventId, value));
}

void GameAnalyticsClient::NewResourceEvent(FlowType flow, const std::string& currency, int amount,
                                           const std::string& itemType, const std::string& itemId)
{
    _log.Add(fmt::format("ResourceEvent {} {} {} {} {}", flow == FlowType::Source ? "Source" : "Sink", currency,
                         amount, itemType, itemId));
}

void GameAnalyticsClient::NewErrorEvent(ErrorSeverity severity, const std::string& message)
{
    _log.Add(fmt::format("ErrorEvent {} {}", ToString(severity), message));
}

} // namespace platform::sdk

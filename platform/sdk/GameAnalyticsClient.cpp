/*
 * Turns each analytics event into one line of the client's log. Events are recorded whether or not
 * Initialize was called, and resource events are not checked against the configured currencies.
 */
#include "platform/sdk/GameAnalyticsClient.h"

#include <fmt/format.h>

#include <iterator>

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
    // Fallback for a value outside the enumeration; the named severities have all returned above.
    return "Error";
}

void GameAnalyticsClient::Initialize()
{
    _initialized = true;
    _log.Add("Initialize");
}

void GameAnalyticsClient::NewDesignEvent(const std::string& eventId)
{
    // Every server call's answer reports one: the line is put together in the log's kept room.
    _log.AddWith([&](std::string& line) { line.append("DesignEvent ").append(eventId); });
}

void GameAnalyticsClient::NewDesignEvent(const std::string& eventId, float value)
{
    // Formats straight into the log's slot, with no temporary string: id "a:b" and value 2.5 give
    // "DesignEvent a:b value=2.5".
    _log.AddWith([&](std::string& line) { fmt::format_to(std::back_inserter(line), "DesignEvent {} value={}", eventId, value); });
}

void GameAnalyticsClient::NewResourceEvent(FlowType flow, const std::string& currency, int amount,
                                           const std::string& itemType, const std::string& itemId)
{
    // The amount is written as given, and the direction comes from the flow: Source, "gems", 5,
    // "shop", "pack" gives "ResourceEvent Source gems 5 shop pack".
    _log.Add(fmt::format("ResourceEvent {} {} {} {} {}", flow == FlowType::Source ? "Source" : "Sink", currency,
                         amount, itemType, itemId));
}

void GameAnalyticsClient::NewErrorEvent(ErrorSeverity severity, const std::string& message)
{
    _log.Add(fmt::format("ErrorEvent {} {}", ToString(severity), message));
}

} // namespace platform::sdk

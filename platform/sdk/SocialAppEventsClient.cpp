/*
 * Records app-event calls as log lines and runs the initialisation callback, either within Init or
 * when CompleteInitialization is called.
 */
#include "platform/sdk/SocialAppEventsClient.h"

#include <fmt/format.h>

namespace platform::sdk {

std::shared_ptr<SocialAppEventsClient> SocialAppEventsClient::Shared()
{
    static auto shared = std::make_shared<SocialAppEventsClient>();
    return shared;
}

void SocialAppEventsClient::Init(std::function<void()> onInitComplete)
{
    _log.Add("Init");
    _pending = std::move(onInitComplete);
    if (!_defer) CompleteInitialization();
}

void SocialAppEventsClient::CompleteInitialization()
{
    _initialized = true;
    // Emptied before the call, so the callback runs once and one that calls Init again keeps its
    // new callback.
    auto done = std::move(_pending);
    _pending = nullptr;
    if (done) done();
}

void SocialAppEventsClient::ActivateApp() { _log.Add("ActivateApp"); }

void SocialAppEventsClient::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                        const nlohmann::ordered_json& parameters)
{
    std::string line = "LogAppEvent " + name;
    if (valueToSum) line += fmt::format(" value={}", *valueToSum);
    // The default argument is null and adds nothing, while an empty object is still written as {}.
    if (!parameters.is_null()) line += " " + parameters.dump();
    _log.Add(std::move(line));
}

} // namespace platform::sdk

#pragma once

#include "platform/sdk/SdkCallLog.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform::sdk {

// Stand-in for the social network's app-events client. Its initialisation completes later when
// SetDeferInitialization(true), otherwise within the call.
class SocialAppEventsClient {
public:
    SocialAppEventsClient() : _log("SocialAppEvents") {}
    static std::shared_ptr<SocialAppEventsClient> Shared();

    bool IsInitialized() const { return _initialized; }
    void Init(std::function<void()> onInitComplete);
    void ActivateApp();
    // Parameter values keep their JSON kind (text, integer or float).
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum = std::nullopt,
                     const nlohmann::ordered_json& parameters = nlohmann::ordered_json());

    void SetDeferInitialization(bool defer) { _defer = defer; }
    // Finishes a deferred initialisation.
    void CompleteInitialization();

    const SdkCallLog& Log() const { return _log; }
    SdkCallLog& Log() { return _log; }

private:
    SdkCallLog _log;
    bool _initialized = false;
    bool _defer = false;
    std::function<void()> _pending;
};

} // namespace platform::sdk

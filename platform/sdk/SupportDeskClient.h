/*
 * Declares a support client whose state is its call log, an installed flag and the last device
 * token. No method refuses a call made before Install, so callers that care about the order read
 * IsInstalled.
 */
#pragma once

#include "platform/sdk/SdkCallLog.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>

namespace platform::sdk {

// Stand-in for the customer-support client. The app's keys and the device token never reach its log.
class SupportDeskClient {
public:
    SupportDeskClient() : _log("SupportDesk") {}
    static std::shared_ptr<SupportDeskClient> Shared();

    void Install(const std::string& apiKey, const std::string& domain, const std::string& appId,
                 const nlohmann::ordered_json& options);
    void Login(const std::string& identifier, const std::string& name);
    void RegisterDeviceToken(const std::string& token);
    void ShowConversation(const nlohmann::ordered_json& options);
    void ShowFAQs(const nlohmann::ordered_json& options);
    void ShowFAQSection(const std::string& sectionId, const nlohmann::ordered_json& options);
    void HandlePushNotification(const std::map<std::string, std::string>& data);

    // Install sets this and nothing clears it, so it stays true for the life of the object.
    bool IsInstalled() const { return _installed; }
    // Returns the unmasked token, empty until one is registered; the reference shows later
    // registrations too.
    const std::string& DeviceToken() const { return _deviceToken; }
    const SdkCallLog& Log() const { return _log; }
    SdkCallLog& Log() { return _log; }

private:
    SdkCallLog _log;
    bool _installed = false;
    std::string _deviceToken;
};

} // namespace platform::sdk

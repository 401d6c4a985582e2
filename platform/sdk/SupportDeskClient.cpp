/*
 * Answers support-desk calls by writing a line to the call log, with no network or screen behind
 * it. Install and RegisterDeviceToken also keep state that the getters expose. Keys, identifiers,
 * names and tokens pass through SdkCallLog::Mask first, while options are dumped as they are.
 */
#include "platform/sdk/SupportDeskClient.h"

namespace platform::sdk {

std::shared_ptr<SupportDeskClient> SupportDeskClient::Shared()
{
    static auto shared = std::make_shared<SupportDeskClient>();
    return shared;
}

void SupportDeskClient::Install(const std::string& apiKey, const std::string& domain, const std::string& appId,
                                const nlohmann::ordered_json& options)
{
    _installed = true;
    _log.Add("Install key=" + SdkCallLog::Mask(apiKey) + " domain=" + SdkCallLog::Mask(domain) +
             " app=" + SdkCallLog::Mask(appId) + " " + options.dump());
}

void SupportDeskClient::Login(const std::string& identifier, const std::string& name)
{
    _log.Add("Login id=" + SdkCallLog::Mask(identifier) + " name=" + SdkCallLog::Mask(name));
}

void SupportDeskClient::RegisterDeviceToken(const std::string& token)
{
    // The token is kept whole for DeviceToken(); only the logged copy is masked. A later call
    // replaces it.
    _deviceToken = token;
    _log.Add("RegisterDeviceToken " + SdkCallLog::Mask(token));
}

void SupportDeskClient::ShowConversation(const nlohmann::ordered_json& options)
{
    _log.Add("ShowConversation " + options.dump());
}

void SupportDeskClient::ShowFAQs(const nlohmann::ordered_json& options) { _log.Add("ShowFAQs " + options.dump()); }

void SupportDeskClient::ShowFAQSection(const std::string& sectionId, const nlohmann::ordered_json& options)
{
    _log.Add("ShowFAQSection " + sectionId + " " + options.dump());
}

void SupportDeskClient::HandlePushNotification(const std::map<std::string, std::string>& data)
{
    std::string keys;
    // Only the keys are logged, not the payload values. Keys "b" and "a" give "a,b", since a
    // std::map iterates in sorted order.
    for (const auto& entry : data) keys += (keys.empty() ? "" : ",") + entry.first;
    _log.Add("HandlePushNotification keys=" + keys);
}

} // namespace platform::sdk

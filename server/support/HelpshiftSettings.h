#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace server::support {

enum class HELPSHIFT_SETTINGS_YES_NO { yes = 0, no = 1 };
enum class HELPSHIFT_SETTINGS_SCREEN_ORIENTATION {
    SCREEN_ORIENTATION_UNSPECIFIED = -1,
    SCREEN_ORIENTATION_LANDSCAPE = 0,
    SCREEN_ORIENTATION_PORTRAIT = 1
};
enum class HELPSHIFT_SETTINGS_CONTACT_US_OPTIONS { always = 0, never = 1, after_viewing_faqs = 2, after_marking_answer_unhelpful = 3 };

// The support desk's options. The screen and install options come from the resource
// <content>/resources/settings/HelpshiftSettings.json; the API key, domain and app ids are keys kept in
// <content>/config/HelpshiftSettings.json (empty by default), each overridable from the environment
// (FIRECITY_HELPSHIFT_API_KEY, FIRECITY_HELPSHIFT_DOMAIN, FIRECITY_HELPSHIFT_APP_ID_ANDROID,
// FIRECITY_HELPSHIFT_APP_ID_IOS), and never logged.
class HelpshiftSettings {
public:
    using YesNo = HELPSHIFT_SETTINGS_YES_NO;

    const std::string& ApiKey() const { return _apiKey; }
    const std::string& DomainName() const { return _domainName; }
    const std::string& AppIdAndroid() const { return _appIdAndroid; }
    const std::string& AppIdIos() const { return _appIdIos; }

    nlohmann::ordered_json MapInstallConfig() const;
    nlohmann::ordered_json MapApiConfig() const;
    nlohmann::ordered_json MapFlowConfig() const { return MapApiConfig(); }

    // Unknown or malformed members are logged and keep their defaults.
    static std::shared_ptr<HelpshiftSettings> Load(const std::string& contentRoot);

    std::string _apiKey, _domainName, _appIdAndroid, _appIdIos, _callbackObjectName;
    YesNo enableInAppNotification = YesNo::yes;
    YesNo enableDefaultFallbackLanguage = YesNo::yes;
    YesNo disableEntryExitAnimations = YesNo::no;
    YesNo enableInboxPolling = YesNo::no;
    YesNo enableLogging = YesNo::yes;
    YesNo enableAutomaticThemeSwitching = YesNo::yes;
    YesNo disableErrorReporting = YesNo::no;
    HELPSHIFT_SETTINGS_SCREEN_ORIENTATION screenOrientation =
        HELPSHIFT_SETTINGS_SCREEN_ORIENTATION::SCREEN_ORIENTATION_PORTRAIT;
    std::vector<std::string> supportedFileFormats{"token"};
    HELPSHIFT_SETTINGS_CONTACT_US_OPTIONS enableContactUs = HELPSHIFT_SETTINGS_CONTACT_US_OPTIONS::after_viewing_faqs;
    YesNo gotoConversationAfterContactUs = YesNo::no;
    YesNo requireEmail = YesNo::no;
    YesNo hideNameAndEmail = YesNo::no;
    YesNo enableFullPrivacy = YesNo::no;
    YesNo showSearchOnNewConversation = YesNo::no;
    YesNo showConversationResolutionQuestion = YesNo::yes;
    YesNo enableTypingIndicator = YesNo::yes;
    YesNo showConversationInfoScreen = YesNo::yes;
};

const char* ToString(HELPSHIFT_SETTINGS_YES_NO value);
const char* ToString(HELPSHIFT_SETTINGS_CONTACT_US_OPTIONS value);

} // namespace server::support

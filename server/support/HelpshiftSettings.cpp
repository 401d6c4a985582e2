/*
 * Builds the support desk's settings from two JSON files and the environment, and turns them into
 * the option maps that the provider passes to its client. Load starts from the class defaults and
 * overwrites a member only when the value found for it passes its check, so a missing file or a
 * bad entry leaves the defaults in place. The ToString functions give the spellings used in the
 * outgoing maps, and Load also matches the contact option against them.
 */
#include "server/support/HelpshiftSettings.h"

#include "platform/engine/Log.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace server::support {

using platform::engine::Log;

const char* ToString(HELPSHIFT_SETTINGS_YES_NO value) { return value == HELPSHIFT_SETTINGS_YES_NO::no ? "no" : "yes"; }

const char* ToString(HELPSHIFT_SETTINGS_CONTACT_US_OPTIONS value)
{
    switch (value) {
    case HELPSHIFT_SETTINGS_CONTACT_US_OPTIONS::always: return "always";
    case HELPSHIFT_SETTINGS_CONTACT_US_OPTIONS::never: return "never";
    case HELPSHIFT_SETTINGS_CONTACT_US_OPTIONS::after_viewing_faqs: return "after_viewing_faqs";
    case HELPSHIFT_SETTINGS_CONTACT_US_OPTIONS::after_marking_answer_unhelpful: return "after_marking_answer_unhelpful";
    }
    // Reached only for a value outside the four enumerators, such as one made by a cast; the
    // answer equals the member's default.
    return "after_viewing_faqs";
}

nlohmann::ordered_json HelpshiftSettings::MapInstallConfig() const
{
    // An ordered map keeps the keys in the order they are added. Yes/no options go in as the texts
    // "yes" and "no", not as JSON booleans.
    nlohmann::ordered_json map;
    map["enableInAppNotification"] = ToString(enableInAppNotification);
    map["enableDefaultFallbackLanguage"] = ToString(enableDefaultFallbackLanguage);
    map["disableEntryExitAnimations"] = ToString(disableEntryExitAnimations);
    map["enableInboxPolling"] = ToString(enableInboxPolling);
    map["enableLogging"] = ToString(enableLogging);
    map["enableAutomaticThemeSwitching"] = ToString(enableAutomaticThemeSwitching);
    map["disableErrorReporting"] = ToString(disableErrorReporting);
    // The orientation goes out as its number, so the enumerator values -1, 0 and 1 are part of the
    // output and cannot be renumbered freely.
    map["screenOrientation"] = static_cast<int>(screenOrientation);
    map["supportedFileFormats"] = supportedFileFormats;
    return map;
}

nlohmann::ordered_json HelpshiftSettings::MapApiConfig() const
{
    nlohmann::ordered_json map;
    map["enableContactUs"] = ToString(enableContactUs);
    map["gotoConversationAfterContactUs"] = ToString(gotoConversationAfterContactUs);
    map["requireEmail"] = ToString(requireEmail);
    map["hideNameAndEmail"] = ToString(hideNameAndEmail);
    map["enableFullPrivacy"] = ToString(enableFullPrivacy);
    map["showSearchOnNewConversation"] = ToString(showSearchOnNewConversation);
    map["showConversationResolutionQuestion"] = ToString(showConversationResolutionQuestion);
    map["enableTypingIndicator"] = ToString(enableTypingIndicator);
    map["showConversationInfoScreen"] = ToString(showConversationInfoScreen);
    return map;
}

namespace {
// Gives an empty object on failure, so callers need no check of their own: each lookup simply
// misses and the defaults stay.
nlohmann::json ReadObject(const std::filesystem::path& path)
{
    std::ifstream in(path);
    if (!in) {
        Log::Warning("Support desk settings not found at " + path.string() + "; defaults kept");
        return nlohmann::json::object();
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions switched off, a syntax error yields a discarded value, which the is_object
    // test rejects together with arrays and plain values.
    auto parsed = nlohmann::json::parse(text.str(), nullptr, false);
    if (!parsed.is_object()) {
        Log::Error("Support desk settings " + path.string() + " are not a JSON object; defaults kept");
        return nlohmann::json::object();
    }
    return parsed;
}

void ReadYesNo(const nlohmann::json& j, const char* key, HELPSHIFT_SETTINGS_YES_NO& into)
{
    auto it = j.find(key);
    // An absent key is normal and passes silently; a present one must be exactly "yes" or "no", so
    // a JSON true is logged and the default kept.
    if (it == j.end()) return;
    if (it->is_string() && (*it == "yes" || *it == "no"))
        into = *it == "no" ? HELPSHIFT_SETTINGS_YES_NO::no : HELPSHIFT_SETTINGS_YES_NO::yes;
    else
        Log::Error(std::string("Support desk setting ") + key + " is not \"yes\" or \"no\"; default kept");
}
} // namespace

std::shared_ptr<HelpshiftSettings> HelpshiftSettings::Load(const std::string& contentRoot)
{
    auto s = std::make_shared<HelpshiftSettings>();
    const auto options = ReadObject(std::filesystem::path(contentRoot) / "resources" / "settings" / "HelpshiftSettings.json");
    // Pairs each key with the address of its field. A new yes/no option needs an entry here to be
    // read and one in a Map function to be sent.
    for (auto [key, field] : std::initializer_list<std::pair<const char*, YesNo*>>{
             {"enableInAppNotification", &s->enableInAppNotification},
             {"enableDefaultFallbackLanguage", &s->enableDefaultFallbackLanguage},
             {"disableEntryExitAnimations", &s->disableEntryExitAnimations},
             {"enableInboxPolling", &s->enableInboxPolling},
             {"enableLogging", &s->enableLogging},
             {"enableAutomaticThemeSwitching", &s->enableAutomaticThemeSwitching},
             {"disableErrorReporting", &s->disableErrorReporting},
             {"gotoConversationAfterContactUs", &s->gotoConversationAfterContactUs},
             {"requireEmail", &s->requireEmail},
             {"hideNameAndEmail", &s->hideNameAndEmail},
             {"enableFullPrivacy", &s->enableFullPrivacy},
             {"showSearchOnNewConversation", &s->showSearchOnNewConversation},
             {"showConversationResolutionQuestion", &s->showConversationResolutionQuestion},
             {"enableTypingIndicator", &s->enableTypingIndicator},
             {"showConversationInfoScreen", &s->showConversationInfoScreen}})
        ReadYesNo(options, key, *field);
    if (auto it = options.find("screenOrientation"); it != options.end()) {
        // The type test comes first and refuses 1.0 or "1"; the range test then makes sure that
        // the cast below yields a declared enumerator.
        if (it->is_number_integer() && *it >= -1 && *it <= 1)
            s->screenOrientation = static_cast<HELPSHIFT_SETTINGS_SCREEN_ORIENTATION>(it->get<int>());
        else
            Log::Error("Support desk setting screenOrientation is not -1, 0 or 1; default kept");
    }
    if (auto it = options.find("enableContactUs"); it != options.end()) {
        bool known = false;
        // Tries the texts of values 0 to 3, so "never" matches at v = 1. An option numbered above
        // 3 would need this bound raised.
        for (int v = 0; v <= 3; ++v) {
            const auto option = static_cast<HELPSHIFT_SETTINGS_CONTACT_US_OPTIONS>(v);
            if (it->is_string() && *it == ToString(option)) {
                s->enableContactUs = option;
                known = true;
            }
        }
        if (!known) Log::Error("Support desk setting enableContactUs is not a known option; default kept");
    }
    if (auto it = options.find("supportedFileFormats"); it != options.end()) {
        // The check also holds for an empty list, so [] replaces the default with no formats,
        // while a single element that is not a text rejects the whole list.
        if (it->is_array() && std::all_of(it->begin(), it->end(), [](const auto& v) { return v.is_string(); }))
            s->supportedFileFormats = it->get<std::vector<std::string>>();
        else
            Log::Error("Support desk setting supportedFileFormats is not a list of texts; default kept");
    }

    const auto keys = ReadObject(std::filesystem::path(contentRoot) / "config" / "HelpshiftSettings.json");
    // The order gives the precedence: the file's text is stored first, then the environment
    // variable replaces it. With neither present the member stays as it was.
    auto key = [&keys](const char* name, const char* env, std::string& into) {
        if (auto it = keys.find(name); it != keys.end() && it->is_string()) into = it->get<std::string>();
        // A variable that is set but empty counts as not set, so it cannot blank out a key from
        // the file.
        if (const char* value = std::getenv(env); value != nullptr && *value != '\0') into = value;
    };
    key("apiKey", "FIRECITY_HELPSHIFT_API_KEY", s->_apiKey);
    key("domainName", "FIRECITY_HELPSHIFT_DOMAIN", s->_domainName);
    key("appIdAndroid", "FIRECITY_HELPSHIFT_APP_ID_ANDROID", s->_appIdAndroid);
    key("appIdIos", "FIRECITY_HELPSHIFT_APP_ID_IOS", s->_appIdIos);
    return s;
}

} // namespace server::support

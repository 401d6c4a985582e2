/*
 * Decides from two stored preferences whether an arriving push token goes to the server, and
 * changes them only once the sender reports the outcome.
 */
#include "server/notifications/PushTokenRule.h"

#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"

namespace server::notifications {

bool PushTokenRule::OnTokenReceived(const std::string& token, float appVersion, const std::string& language)
{
    platform::engine::Log::Info("#PushToken# A push token arrived");
    const std::string stored = _prefs->GetString(LAST_TOKEN_KEY);
    const float storedVersion = _prefs->GetFloat(LAST_TOKEN_VERSION, -1.0f);
    // Versions are compared, not tokens: with a token stored under 1.5, another arrival under 1.5
    // is skipped and one under 1.6 is sent.
    if (!stored.empty() && storedVersion == appVersion) return false;
    if (!_sender) return false;
    platform::engine::Preferences* prefs = _prefs;
    // The callback captures the preferences pointer instead of this, so it does not need the rule
    // to be alive, but the preferences must be.
    _sender(token, language, [prefs, token, appVersion](bool accepted) {
        if (accepted) {
            prefs->SetFloat(LAST_TOKEN_VERSION, appVersion);
            prefs->SetString(LAST_TOKEN_KEY, token);
        } else {
            platform::engine::Log::Warning("#PushToken# The server did not take the push token");
            prefs->DeleteKey(LAST_TOKEN_KEY);
        }
    });
    return true;
}

} // namespace server::notifications

#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform::engine {
class Preferences;
}

namespace server::notifications {

// Hands the push token to the server once per app version and remembers what it sent:
// "last_token" (deleted when a send fails) and "last_token_version".
class PushTokenRule {
public:
    static constexpr const char* LAST_TOKEN_KEY = "last_token";
    static constexpr const char* LAST_TOKEN_VERSION = "last_token_version";
    // Sends (token, language) and reports whether the server accepted it.
    using Sender = std::function<void(const std::string& token, const std::string& language,
                                      std::function<void(bool accepted)> done)>;

    PushTokenRule(platform::engine::Preferences& prefs, Sender sender) : _prefs(&prefs), _sender(std::move(sender)) {}

    // True when the token was sent (the stored token is empty or the stored version differs).
    bool OnTokenReceived(const std::string& token, float appVersion, const std::string& language);

private:
    platform::engine::Preferences* _prefs;
    Sender _sender;
};

} // namespace server::notifications

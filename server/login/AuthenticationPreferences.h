#pragma once

#include <string_view>

namespace server {

// The sign-in state kept between starts, as engine preferences holding 1 or 0 (default false).
struct AuthenticationPreferences {
    static constexpr const char* HasBeenAuthenticated = "HasBeenAuthenticated";
    static constexpr const char* HasTriedAuthentication = "HasTriedAuthentication";

    // Without a running application there are no preferences: reads answer false, writes do nothing.
    static bool Get(std::string_view key);
    static void Set(std::string_view key, bool value);
};

} // namespace server

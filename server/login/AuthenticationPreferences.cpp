/*
 * Reads and writes named flags as integer preferences of the running application; a missing key
 * reads as 0, so Get answers false, and a nonzero value counts as true.
 */
#include "server/login/AuthenticationPreferences.h"

#include "platform/engine/Application.h"
#include "platform/engine/Preferences.h"

namespace server {

bool AuthenticationPreferences::Get(std::string_view key)
{
    auto* app = platform::engine::Application::TryCurrent();
    return app && app->Prefs().GetInt(key, 0) != 0;
}

void AuthenticationPreferences::Set(std::string_view key, bool value)
{
    if (auto* app = platform::engine::Application::TryCurrent()) app->Prefs().SetInt(key, value ? 1 : 0);
}

} // namespace server

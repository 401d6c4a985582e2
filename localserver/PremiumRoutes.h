#pragma once

namespace localserver {

class LocalServer;

// "User/UsePremium": spends the session user's gems.
void RegisterPremiumRoutes(LocalServer& server);

} // namespace localserver

#pragma once

#include "platform/di/IInjectable.h"
#include "server/login/IAuthenticationSystem.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::sdk {
class AndroidGameService;
}

namespace server::analytics {
class IAnalyticsProvider;
}

namespace server {

// Signs in through the Android game service, interactively. A failure or a sign-off clears the
// device's "HasBeenAuthenticated", so the start-up stops asking.
class AndroidAuthenticationSystem : public IAuthenticationSystem, public platform::di::IInjectable {
public:
    AndroidAuthenticationSystem();

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    std::string SocialNetworkName() const override { return "GooglePlay"; }
    void Authenticate(Callback onSucceed, Callback onError) override;
    bool IsAuthenticated() override;
    std::string GetUserId() override;
    void SignOff() override;

    // The service signed in to (the shared stand-in unless a test gives its own).
    std::shared_ptr<platform::sdk::AndroidGameService> service;
    std::shared_ptr<analytics::IAnalyticsProvider> _analyticsProvider;

    static const std::vector<std::string>& Categories();

private:
    void OnResult(bool success, const std::string& message);

    Callback _onAuthenticationSucceed;
    Callback _onAuthenticationError;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

// Sends the "Success" or "Fail" design event of a sign-in (no parameters, no value); nothing without a provider.
void SendAuthenticationEvent(analytics::IAnalyticsProvider* provider, const char* name,
                             const std::vector<std::string>& categories);

} // namespace server

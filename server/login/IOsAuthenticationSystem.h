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

// Signs in through the platform's social service on iOS. Unlike Android, a failure leaves
// "HasBeenAuthenticated" as it was, so the next start asks again.
class IOsAuthenticationSystem : public IAuthenticationSystem, public platform::di::IInjectable {
public:
    IOsAuthenticationSystem();

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    std::string SocialNetworkName() const override { return "GameCenter"; }
    void Authenticate(Callback onSucceed, Callback onError) override;
    bool IsAuthenticated() override;
    std::string GetUserId() override;
    void SignOff() override {}

    // The scripted sign-in stand-in plays the game centre too; this one records under "GameCenter".
    std::shared_ptr<platform::sdk::AndroidGameService> service;
    std::shared_ptr<analytics::IAnalyticsProvider> _analyticsProvider;

    static const std::vector<std::string>& Categories();

private:
    Callback _onAuthenticationSucceed;
    Callback _onAuthenticationError;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace server

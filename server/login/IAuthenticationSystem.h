#pragma once

#include <functional>
#include <string>

namespace server {

// Signing in to the platform's game service. Operations in slot order.
class IAuthenticationSystem {
public:
    using Callback = std::function<void(const std::string&)>;

    virtual ~IAuthenticationSystem() = default;
    // The network's name as the server knows it.
    virtual std::string SocialNetworkName() const = 0;
    // Starts a sign-in: `onSucceed` receives the account id, `onError` the service's text. Either may be empty.
    virtual void Authenticate(Callback onSucceed, Callback onError) = 0;
    virtual bool IsAuthenticated() = 0;
    // The account id while signed in, else empty.
    virtual std::string GetUserId() = 0;
    virtual void SignOff() = 0;
};

} // namespace server

/*
 * Signs in through the game service object and turns its single completion into a stored
 * preference, an analytics event and one of the caller's callbacks. The callbacks wait in members
 * between the request and the answer, so a newer Authenticate replaces those of an earlier one
 * still pending.
 */
#include "server/login/IOsAuthenticationSystem.h"

#include "platform/di/Container.h"
#include "platform/sdk/AndroidGameService.h"
#include "platform/sdk/SdkScript.h"
#include "server/analytics/IAnalyticsProvider.h"
#include "server/login/AndroidAuthenticationSystem.h"
#include "server/login/AuthenticationPreferences.h"

namespace server {

IOsAuthenticationSystem::IOsAuthenticationSystem()
    : service(std::make_shared<platform::sdk::AndroidGameService>("GameCenter"))
{
    // The script is applied in the constructor, so it is in place before any Authenticate call can
    // reach the service.
    service->ApplyScript(platform::sdk::LoadSdkScript("PlatformSignIn.json"));
}

const std::vector<std::string>& IOsAuthenticationSystem::Categories()
{
    static const std::vector<std::string> categories{"Social", "Game Center", "Authentication"};
    return categories;
}

platform::di::NeedList IOsAuthenticationSystem::Needs()
{
    return {platform::di::Need::Optional<analytics::IAnalyticsProvider>()};
}

void IOsAuthenticationSystem::Inject(platform::di::Container& container)
{
    _analyticsProvider = container.TryResolve<analytics::IAnalyticsProvider>();
}

void IOsAuthenticationSystem::Authenticate(Callback onSucceed, Callback onError)
{
    _onAuthenticationSucceed = std::move(onSucceed);
    _onAuthenticationError = std::move(onError);
    // The service is shared and can outlive this object. _alive dies with the object, so an
    // expired weak pointer tells a late completion that `this` is gone.
    std::weak_ptr<int> alive = _alive;
    service->Authenticate(
        [this, alive](bool success, const std::string& message) {
            // Has to stay the first statement, ahead of any use of a member.
            if (alive.expired()) return;
            if (success) {
                // Stored before the success callback, so a handler that reads the preference finds
                // it already true.
                AuthenticationPreferences::Set(AuthenticationPreferences::HasBeenAuthenticated, true);
                SendAuthenticationEvent(_analyticsProvider.get(), "Success", Categories());
                if (_onAuthenticationSucceed) _onAuthenticationSucceed(service->UserId());
            } else {
                SendAuthenticationEvent(_analyticsProvider.get(), "Fail", Categories());
                if (_onAuthenticationError) _onAuthenticationError(message);
            }
        },
        false);
}

bool IOsAuthenticationSystem::IsAuthenticated() { return service->IsAuthenticated(); }

std::string IOsAuthenticationSystem::GetUserId() { return service->IsAuthenticated() ? service->UserId() : std::string(); }

} // namespace server

/*
 * Runs the Google Play sign-in and turns its result into a stored flag, an analytics event and one
 * of two callbacks. Authenticate keeps the callbacks and starts the service, whose answer comes
 * back through OnResult. The stored flag follows the latest result, and SignOff clears it as well.
 */
#include "server/login/AndroidAuthenticationSystem.h"

#include "platform/di/Container.h"
#include "platform/sdk/AndroidGameService.h"
#include "server/analytics/DesignEvent.h"
#include "server/analytics/IAnalyticsProvider.h"
#include "server/login/AuthenticationPreferences.h"

namespace server {

void SendAuthenticationEvent(analytics::IAnalyticsProvider* provider, const char* name,
                             const std::vector<std::string>& categories)
{
    if (!provider) return;
    provider->SendEvent(analytics::DesignEvent(name, analytics::DesignEvent::ParameterMap{}, categories));
}

AndroidAuthenticationSystem::AndroidAuthenticationSystem() : service(platform::sdk::AndroidGameService::Shared()) {}

const std::vector<std::string>& AndroidAuthenticationSystem::Categories()
{
    // Built once on the first call and kept for the whole run, so the returned reference stays
    // valid.
    static const std::vector<std::string> categories{"Social", "Google Play Game Services", "Authentication"};
    return categories;
}

platform::di::NeedList AndroidAuthenticationSystem::Needs()
{
    return {platform::di::Need::Optional<analytics::IAnalyticsProvider>()};
}

void AndroidAuthenticationSystem::Inject(platform::di::Container& container)
{
    _analyticsProvider = container.TryResolve<analytics::IAnalyticsProvider>();
}

void AndroidAuthenticationSystem::Authenticate(Callback onSucceed, Callback onError)
{
    // Stored before the service is called, so they are in place however soon it answers. One pair
    // is held at a time: a second call replaces the first.
    _onAuthenticationSucceed = std::move(onSucceed);
    _onAuthenticationError = std::move(onError);
    service->Activate();
    // The lambda holds a plain this, which may be gone when the answer arrives. The weak pointer
    // expires together with the object's _alive, so a late answer returns before touching any
    // member.
    std::weak_ptr<int> alive = _alive;
    service->Authenticate(
        [this, alive](bool success, const std::string& message) {
            if (alive.expired()) return;
            OnResult(success, message);
        },
        false);
}

void AndroidAuthenticationSystem::OnResult(bool success, const std::string& message)
{
    if (success) {
        // The flag is written before the callback runs, so the callback already sees the new
        // state.
        AuthenticationPreferences::Set(AuthenticationPreferences::HasBeenAuthenticated, true);
        SendAuthenticationEvent(_analyticsProvider.get(), "Success", Categories());
        if (_onAuthenticationSucceed) _onAuthenticationSucceed(service->UserId());
    } else {
        AuthenticationPreferences::Set(AuthenticationPreferences::HasBeenAuthenticated, false);
        SendAuthenticationEvent(_analyticsProvider.get(), "Fail", Categories());
        // The error callback gets the service's message, whereas the success callback gets the
        // user id.
        if (_onAuthenticationError) _onAuthenticationError(message);
    }
}

bool AndroidAuthenticationSystem::IsAuthenticated() { return service->IsAuthenticated(); }

// Gives an empty string while nobody is signed in, rather than asking the service for an id.
std::string AndroidAuthenticationSystem::GetUserId() { return service->IsAuthenticated() ? service->UserId() : std::string(); }

void AndroidAuthenticationSystem::SignOff()
{
    // Signing off runs neither callback and sends no event.
    service->SignOut();
    AuthenticationPreferences::Set(AuthenticationPreferences::HasBeenAuthenticated, false);
}

} // namespace server

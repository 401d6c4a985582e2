/*
 * A dependency check runs on a worker and its result is picked up on the main thread by polling.
 * Start launches the check once, the continuation records the app object and raises a shared flag,
 * and Poll, run at each Update, finishes the set-up when the future is ready. From then on Poll
 * only offers the token to handlers added since.
 */
#include "server/notifications/FirebaseMessagingController.h"

#include "platform/di/Container.h"
#include "platform/engine/Log.h"
#include "platform/sdk/DeviceFacts.h"
#include "server/analytics/FirebaseAnalyticsProvider.h"

#include <mutex>

namespace server::notifications {

namespace {
std::mutex& ReferenceMutex()
{
    static std::mutex m;
    return m;
}
} // namespace

std::shared_ptr<platform::sdk::AppAnalyticsClient::App>& FirebaseMessagingController::firebaseReference()
{
    static std::shared_ptr<platform::sdk::AppAnalyticsClient::App> reference;
    return reference;
}

platform::di::NeedList FirebaseMessagingController::Needs()
{
    return {platform::di::Need::Optional<analytics::FirebaseAnalyticsProvider>()};
}

void FirebaseMessagingController::Inject(platform::di::Container& container)
{
    // Fields set beforehand are kept, so a caller can supply its own adapter or identifier.
    if (!appAnalytics) appAnalytics = container.TryResolve<analytics::FirebaseAnalyticsProvider>();
    if (deviceId.empty()) deviceId = platform::sdk::DeviceFacts::Shared()->deviceUniqueIdentifier();
}

void FirebaseMessagingController::Start()
{
    if (_started) return;
    _started = true;
    if (!client) client = platform::sdk::AppAnalyticsClient::Shared();
    // The continuation shares ownership of the flag, so it can still write to it after this
    // component is destroyed.
    auto flag = _availableFlag;
    // The client keeps its continuation, so the continuation holds the client weakly.
    std::weak_ptr<platform::sdk::AppAnalyticsClient> weak = client;
    // The continuation runs on the worker: it only logs or keeps the app object.
    _firebaseInitTask = client->CheckAndFixDependenciesAsync([flag, weak](platform::sdk::AppAnalyticsClient::DependencyStatus s) {
        if (s == platform::sdk::AppAnalyticsClient::DependencyStatus::Available) {
            auto c = weak.lock();
            if (!c) return;
            std::lock_guard lock(ReferenceMutex());
            firebaseReference() = c->DefaultInstance();
            // The flag is raised last, once the app object is in place. If the client is already
            // gone, it stays false.
            flag->store(true);
        } else {
            platform::engine::Log::Error(std::string("Could not resolve all app-analytics dependencies: ") +
                                         platform::sdk::ToString(s));
        }
    });
}

bool FirebaseMessagingController::Poll()
{
    if (_done) {
        if (_available) client->DeliverTokenToNewHandlers();
        return true;
    }
    if (!_started || !_firebaseInitTask.valid()) return false;
    // A zero wait only asks whether the check has finished, so the main thread is not blocked.
    if (_firebaseInitTask.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    _done = true;
    _available = _availableFlag->load();
    // This runs for a failed check too; only the steps after it depend on availability. The
    // adapter is marked ready after the user id and property are set.
    InitAnalytics();
    if (_available && appAnalytics) appAnalytics->SetIsInitialized(true);
    if (_available) client->DeliverTokenToNewHandlers();
    return true;
}

void FirebaseMessagingController::InitAnalytics()
{
    client->SetAnalyticsCollectionEnabled(true);
    client->SetUserProperty("sign_up_method", "Google");
    client->SetUserId(deviceId);
    client->LogLoginEvent();
}

} // namespace server::notifications

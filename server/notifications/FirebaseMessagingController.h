#pragma once

#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/sdk/AppAnalyticsClient.h"

#include <atomic>
#include <future>
#include <memory>
#include <string>

namespace server::analytics {
class FirebaseAnalyticsProvider;
}

namespace server::notifications {

// Checks the app-analytics client's dependencies (on a worker thread) and, once the check finished,
// sets up the app-analytics service on the main thread. When the client reports itself available the
// app-analytics adapter is marked ready, so it starts sending, and the client hands its push token to
// every token handler, including those attached later (the push manager attaches one after the login).
class FirebaseMessagingController : public platform::engine::Component, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    // The adapter of the container, and the device's identifier, where the fields are not set.
    void Inject(platform::di::Container& container) override;

    std::shared_ptr<platform::sdk::AppAnalyticsClient> client;          // default: the shared one
    std::shared_ptr<analytics::FirebaseAnalyticsProvider> appAnalytics;  // marked ready when available
    std::string deviceId;                                               // the device's unique identifier

    void Start() override;
    void Update() override { Poll(); }
    // True once the check finished and the set-up ran.
    bool Poll();
    bool Available() const { return _available; }

    static std::shared_ptr<platform::sdk::AppAnalyticsClient::App>& firebaseReference();

private:
    void InitAnalytics();
    std::shared_future<void> _firebaseInitTask;
    std::shared_ptr<std::atomic<bool>> _availableFlag = std::make_shared<std::atomic<bool>>(false);
    bool _started = false;
    bool _done = false;
    bool _available = false;
};

} // namespace server::notifications

#pragma once

#include "platform/di/TypeInfo.h"
#include "server/analytics/IAnalyticsProvider.h"

#include <memory>

namespace server::analytics {

class AnalyticsSettings;
class GameAnalyticsProvider;
class FacebookAnalyticsProvider;
class AppsFlyerAnalyticsProvider;
class FirebaseAnalyticsProvider;
class EditorAnalyticsProvider;

// The one IAnalyticsProvider senders hold: fans each record out to the service adapters and combines
// their answers. Design events reach the game-analytics and app-analytics services only, and answer
// what the app-analytics adapter answered; every other record reaches all four adapters, and the
// answer is true only when the app-analytics, social-network and attribution adapters all answered
// true. While analytics are off nothing is sent and the answer is true. Adapter failures reach the
// sender. Main thread only.
class AnalyticsController final : public IAnalyticsProvider {
public:
    using Interfaces = platform::di::TypeList<IAnalyticsProvider>;
    using IAnalyticsProvider::SendEvent;

    AnalyticsController(std::shared_ptr<GameAnalyticsProvider> gameAnalytics,
                        std::shared_ptr<FacebookAnalyticsProvider> facebookAnalytics,
                        std::shared_ptr<AppsFlyerAnalyticsProvider> appsFlyerAnalytics,
                        std::shared_ptr<FirebaseAnalyticsProvider> firebaseAnalytics,
                        std::shared_ptr<EditorAnalyticsProvider> editorAnalyticsProvider,
                        std::shared_ptr<AnalyticsSettings> analyticsSettings);

    // Game analytics, then the social network, then attribution; whatever the analytics switch says.
    void Initialize() override;
    void SetUserId(const std::string& userId) override;
    void SetCurrencyCode(const std::string& currencyCode) override;
    void Resume() override;
    bool SendEvent(const IEvent& analyticsEvent) override;

    const std::shared_ptr<GameAnalyticsProvider>& GameAnalytics() const { return _gameAnalytics; }
    const std::shared_ptr<FacebookAnalyticsProvider>& FacebookAnalytics() const { return _facebookAnalytics; }
    const std::shared_ptr<AppsFlyerAnalyticsProvider>& AppsFlyerAnalytics() const { return _appsFlyerAnalytics; }
    const std::shared_ptr<FirebaseAnalyticsProvider>& FirebaseAnalytics() const { return _firebaseAnalytics; }
    const std::shared_ptr<EditorAnalyticsProvider>& EditorAnalytics() const { return _editorAnalyticsProvider; }
    const std::shared_ptr<AnalyticsSettings>& Settings() const { return _analyticsSettings; }

protected:
    bool SendMissingEvent() override;

private:
    bool Route(const IEvent* analyticsEvent);

    std::shared_ptr<GameAnalyticsProvider> _gameAnalytics;
    std::shared_ptr<FacebookAnalyticsProvider> _facebookAnalytics;
    std::shared_ptr<AppsFlyerAnalyticsProvider> _appsFlyerAnalytics;
    std::shared_ptr<FirebaseAnalyticsProvider> _firebaseAnalytics;
    std::shared_ptr<EditorAnalyticsProvider> _editorAnalyticsProvider;
    std::shared_ptr<AnalyticsSettings> _analyticsSettings;
};

} // namespace server::analytics

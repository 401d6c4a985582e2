/*
 * Passes analytics records on to the service adapters and merges their answers into one. The
 * constructor replaces null adapters and null settings, so the other methods call them unchecked.
 * Present and missing records share one route, where the analytics switch is tested before any
 * adapter is called; the set-up, user id, currency and resume calls do not consult that switch.
 */
#include "server/analytics/AnalyticsController.h"

#include "server/analytics/AnalyticsSettings.h"
#include "server/analytics/AppsFlyerAnalyticsProvider.h"
#include "server/analytics/DesignEvent.h"
#include "server/analytics/EditorAnalyticsProvider.h"
#include "server/analytics/FacebookAnalyticsProvider.h"
#include "server/analytics/FirebaseAnalyticsProvider.h"
#include "server/analytics/GameAnalyticsProvider.h"

namespace server::analytics {

AnalyticsController::AnalyticsController(std::shared_ptr<GameAnalyticsProvider> gameAnalytics,
                                         std::shared_ptr<FacebookAnalyticsProvider> facebookAnalytics,
                                         std::shared_ptr<AppsFlyerAnalyticsProvider> appsFlyerAnalytics,
                                         std::shared_ptr<FirebaseAnalyticsProvider> firebaseAnalytics,
                                         std::shared_ptr<EditorAnalyticsProvider> editorAnalyticsProvider,
                                         std::shared_ptr<AnalyticsSettings> analyticsSettings)
    : _gameAnalytics(std::move(gameAnalytics)),
      _facebookAnalytics(std::move(facebookAnalytics)),
      _appsFlyerAnalytics(std::move(appsFlyerAnalytics)),
      _firebaseAnalytics(std::move(firebaseAnalytics)),
      _editorAnalyticsProvider(std::move(editorAnalyticsProvider)),
      _analyticsSettings(analyticsSettings ? std::move(analyticsSettings) : std::make_shared<AnalyticsSettings>())
{
    // The replacements are default-built and do not get this controller's settings. The switch
    // still holds for records sent through here, because Route tests _analyticsSettings itself.
    if (!_gameAnalytics) _gameAnalytics = std::make_shared<GameAnalyticsProvider>();
    if (!_facebookAnalytics) _facebookAnalytics = std::make_shared<FacebookAnalyticsProvider>();
    if (!_appsFlyerAnalytics) _appsFlyerAnalytics = std::make_shared<AppsFlyerAnalyticsProvider>();
    if (!_firebaseAnalytics) _firebaseAnalytics = std::make_shared<FirebaseAnalyticsProvider>();
    if (!_editorAnalyticsProvider) _editorAnalyticsProvider = std::make_shared<EditorAnalyticsProvider>();
}

void AnalyticsController::Initialize()
{
    // The app-analytics adapter is readied elsewhere, once its service reports itself available.
    _gameAnalytics->Initialize();
    _facebookAnalytics->Initialize();
    _appsFlyerAnalytics->Initialize();
}

void AnalyticsController::SetUserId(const std::string& userId) { _appsFlyerAnalytics->SetUserId(userId); }
void AnalyticsController::SetCurrencyCode(const std::string& currencyCode)
{
    _appsFlyerAnalytics->SetCurrencyCode(currencyCode);
}
void AnalyticsController::Resume() { _facebookAnalytics->Resume(); }

bool AnalyticsController::SendEvent(const IEvent& analyticsEvent) { return Route(&analyticsEvent); }
// A null pointer stands for the missing record, so the adapters still see it and apply their own
// handling.
bool AnalyticsController::SendMissingEvent() { return Route(nullptr); }

bool AnalyticsController::Route(const IEvent* analyticsEvent)
{
    // With analytics off, true does not mean that anything was sent, only that the sender has no
    // failure to deal with.
    if (!_analyticsSettings->areAnalyticsEnabled()) return true;
    (void)_gameAnalytics->SendEvent(analyticsEvent);
    // Kept in a variable because it is the whole answer for a design event and one part of the
    // answer for other records.
    const bool appAnalytics = _firebaseAnalytics->SendEvent(analyticsEvent);
    // Casting a null record yields null, so a missing record does not count as a design event and
    // goes on to the two remaining adapters.
    if (dynamic_cast<const DesignEvent*>(analyticsEvent) != nullptr) return appAnalytics;
    // Both always run, whatever the earlier answers were.
    const bool socialNetwork = _facebookAnalytics->SendEvent(analyticsEvent);
    const bool attribution = _appsFlyerAnalytics->SendEvent(analyticsEvent);
    // The game-analytics answer has no part in this. For a ResourceEvent the attribution adapter
    // answers false while analytics are on, so the result is false even when the other two answer
    // true.
    return appAnalytics && socialNetwork && attribution;
}

} // namespace server::analytics

#pragma once

#include "kernel/messaging/MessageHandler.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/json/FieldList.h"
#include "platform/sdk/LocalNotificationPackage.h"
#include "server/notifications/PendingNotification.h"
#include "server/notifications/PushTokenRule.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::engine {
class Preferences;
}
namespace platform::sdk {
class AppAnalyticsClient;
}
namespace server::analytics {
class IAnalyticsProvider;
}
namespace server {
class CallFactory;
}
namespace kernel {
class IMessageBusGlobalSubscriber;
}

namespace server::notifications {

class LocalPushNotificationAnalytics;
class LocalPushNotificationGenerator;

struct PlayNotification {
    int daysWithoutPlaying = 0;
    std::string titleKey;
    std::string tickerKey;
    std::string trackingType;
    static void JsonFields(platform::json::FieldList<PlayNotification>& f)
    {
        f.Field("daysWithoutPlaying", &PlayNotification::daysWithoutPlaying);
        f.Field("titleKey", &PlayNotification::titleKey);
        f.Field("tickerKey", &PlayNotification::tickerKey);
        f.Field("trackingType", &PlayNotification::trackingType);
    }
};

struct WakeUpNotification {
    int daysFromRegister = 0;
    int hour = 0;
    std::string titleKey;
    std::string tickerKey;
    std::string trackingType;
    static void JsonFields(platform::json::FieldList<WakeUpNotification>& f)
    {
        f.Field("daysFromRegister", &WakeUpNotification::daysFromRegister);
        f.Field("hour", &WakeUpNotification::hour);
        f.Field("titleKey", &WakeUpNotification::titleKey);
        f.Field("tickerKey", &WakeUpNotification::tickerKey);
        f.Field("trackingType", &WakeUpNotification::trackingType);
    }
};

// Owns the device's local notifications. Nothing is scheduled while the app runs; at a pause or quit
// every notification due later (stored ones, comeback and wake-up reminders, the generators' ones) is
// moved out of the night and scheduled; at the return everything is cancelled again. It also hands
// the push token to the server once per app version.
class LocalPushNotificationApi : public platform::engine::Component, public platform::di::IInjectable {
public:
    static constexpr const char* PENDING_KEY = "PendingNotifications";
    static constexpr const char* PLAY_IDS_KEY = "PlayNotificationIds";
    static constexpr const char* PROFILE = "core_notification_profile";

    using LocalClock = std::function<LocalTime()>;
    using TextSource = std::function<std::string(const std::string& key, const std::string& sheet)>;

    LocalPushNotificationApi();
    ~LocalPushNotificationApi() override;

    // The call factory and the bus, for the push token: once started, the first login (or token request)
    // attaches the token handler, and a token to send goes out as "User/UpdateToken". The game settings
    // give the app version the token rule compares.
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    // Collaborators (set before the first Start; tests give their own, the game its installed ones).
    std::shared_ptr<platform::sdk::LocalNotificationPackage> package;
    std::shared_ptr<platform::sdk::AppAnalyticsClient> messaging;
    std::shared_ptr<analytics::IAnalyticsProvider> _analyticsProvider;
    platform::engine::Preferences* prefs = nullptr;   // default: the application's
    LocalClock localNow;                              // default: the engine's local time
    TextSource texts;                                 // default: the shared localisation
    std::function<std::int64_t()> firstSession;       // Unix seconds of the first session; 0: none
    std::optional<std::chrono::seconds> utcOffset;    // the zone's offset; default: the machine's
    PushTokenRule::Sender tokenSender;                // default once injected: "User/UpdateToken" through _calls
    float appVersion = 0.1f;
    bool debugMinutes = false;                        // debug builds count reminder days as minutes

    std::vector<PlayNotification> playNotifications;
    std::vector<WakeUpNotification> wakeUpNotifications;

    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    void RefreshNotifications(bool send);
    void SendNotifications();
    void CancelNotifications();
    void LoadNotifications();
    void SaveNotifications();
    std::optional<PendingNotification> CreatePendingPlayNotification(const PlayNotification& n);
    std::optional<PendingNotification> CreatePendingWakeUpNotification(const WakeUpNotification& n);
    int SendNotification(const PendingNotification& n, int badgeNumber = 0);
    int CreateNotification(const std::string& title, const std::string& subTitle, const std::string& tickerText,
                           const std::string& trackingType, double seconds);
    void RemoveNotification(int id);
    PendingNotification CreateFakeNotification(const std::string& title, const std::string& subTitle,
                                               const std::string& tickerText, const std::string& trackingType,
                                               double seconds);
    void SubscribeNotificationGenerator(LocalPushNotificationGenerator* generator);
    void UnsubscribeNotificationGenerator(LocalPushNotificationGenerator* generator);

    // Push token: attaches the token and message handlers once (retried at the next call when attaching fails).
    void InitializePushManager();
    void OnTokenReceived(const std::string& token);

    const std::map<int, PendingNotification>& pendingNotifications() const { return _pendingNotifications; }
    const std::vector<int>& playNotificationIds() const { return _playNotificationIds; }
    static bool& notificationsSent();
    bool initialized() const { return _initialized; }

    static void JsonFields(platform::json::FieldList<LocalPushNotificationApi>& f);

    // The local time the notifications are dated from (`localNow`, else the engine's local time).
    LocalTime Now() const;

private:
    platform::engine::Preferences& Prefs();
    std::string Text(const std::string& key) const;
    int GetNextNotificationId() const;
    void InitializeManager();

    void SendTokenToServer(const std::string& token, const std::string& language, std::function<void(bool)> done);
    void SubscribeTokenEvents();
    void UnsubscribeTokenEvents();

    std::shared_ptr<server::CallFactory> _calls;
    std::shared_ptr<kernel::IMessageBusGlobalSubscriber> _messageBus;
    std::vector<kernel::MessageHandler> _tokenEventHandlers;
    bool _initialized = false;
    bool _firebaseInitialized = false;
    int _tokenHandler = 0;
    int _messageHandler = 0;
    std::unique_ptr<platform::engine::Preferences> _ownPrefs;
    std::unique_ptr<LocalPushNotificationAnalytics> _notificationAnalytics;
    std::map<int, PendingNotification> _pendingNotifications;
    std::vector<int> _playNotificationIds;
    std::vector<LocalPushNotificationGenerator*> _notificacionGenerators;
};

} // namespace server::notifications

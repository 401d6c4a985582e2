/*
 * Notifications are handed to the device when the app goes to the background and withdrawn when it
 * returns. Start connects the package, loads the stored entries and cancels what was scheduled
 * before; pause and quit then go through RefreshNotifications, which sends or cancels once per
 * change of state. Stored entries live in a map that is written to the preferences after its
 * changes, while play, wake-up and generator notifications are worked out anew at each sending.
 * Separately, a login or a token request on the bus connects the push client, whose token goes on
 * to the server call.
 */
#include "server/notifications/LocalPushNotificationApi.h"

#include "kernel/GameSettings.h"
#include "kernel/messaging/IMessageBus.h"
#include "platform/di/Container.h"
#include "server/analytics/IAnalyticsProvider.h"
#include "server/calls/CallFactory.h"
#include "server/login/CallUserUpdateToken.h"
#include "server/login/EventRequestToken.h"
#include "server/login/LoginOkEvent.h"

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Time.h"
#include "platform/localization/Localization.h"
#include "platform/sdk/AppAnalyticsClient.h"
#include "platform/sdk/PreferencesIntArray.h"
#include "server/notifications/LocalPushNotificationAnalytics.h"
#include "server/notifications/LocalPushNotificationGenerator.h"
#include "server/notifications/NotificationsReceived.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <limits>

namespace server::notifications {

using platform::engine::Log;
using namespace std::chrono;

// Registers this generator with the given api; a null api is stored but nothing is registered.
void LocalPushNotificationGenerator::InjectDependencies(LocalPushNotificationApi* api)
{
    _api = api;
    if (_api) _api->SubscribeNotificationGenerator(this);
}

// Constructor and destructor are defined here because destroying a unique_ptr member needs the
// complete type, which the includes above provide.
LocalPushNotificationApi::LocalPushNotificationApi() = default;
LocalPushNotificationApi::~LocalPushNotificationApi() = default;

// One flag for the whole process, shared by all instances, telling whether the notifications are
// now handed over to the device.
bool& LocalPushNotificationApi::notificationsSent()
{
    static bool sent = false;
    return sent;
}

void LocalPushNotificationApi::JsonFields(platform::json::FieldList<LocalPushNotificationApi>& f)
{
    f.Field("playNotifications", &LocalPushNotificationApi::playNotifications);
    f.Field("wakeUpNotifications", &LocalPushNotificationApi::wakeUpNotifications);
}

// Preferences set on the object win over the application's. The store in the temporary directory
// is the last resort; it is created once and then reused, so later calls see what earlier ones
// wrote.
platform::engine::Preferences& LocalPushNotificationApi::Prefs()
{
    if (prefs) return *prefs;
    if (auto* app = platform::engine::Application::TryCurrent()) return app->Prefs();
    if (!_ownPrefs) {
        Log::Warning("#LocalPush# No preferences available; notifications are kept for this run only");
        _ownPrefs = std::make_unique<platform::engine::Preferences>(
            (std::filesystem::temp_directory_path() / "firecity-localpush").string());
    }
    return *_ownPrefs;
}

// Gives local wall-clock time in whole seconds, not UTC. In the last fallback the zone offset is
// added to the system time: 12:00 UTC with an offset of 3600 seconds reads 13:00. Dates compared
// with this value must be local as well.
LocalTime LocalPushNotificationApi::Now() const
{
    if (localNow) return localNow();
    if (auto* app = platform::engine::Application::TryCurrent()) return floor<seconds>(app->GetTime().Now());
    const std::time_t raw = system_clock::to_time_t(system_clock::now());
    std::tm tm{};
    localtime_r(&raw, &tm);
    return floor<seconds>(system_clock::from_time_t(raw)) + seconds(tm.tm_gmtoff);
}

// The key itself is returned when there is no text source, so the notification still gets a title.
std::string LocalPushNotificationApi::Text(const std::string& key) const
{
    if (texts) return texts(key, "NATIVE");
    if (auto* localization = platform::localization::Localization::Shared()) return localization->Get(key, "NATIVE");
    return key;
}

platform::di::NeedList LocalPushNotificationApi::Needs()
{
    using platform::di::Need;
    return {Need::Optional<server::CallFactory>(), Need::Optional<kernel::IMessageBusGlobalSubscriber>(),
            Need::Optional<kernel::GameSettings>(), Need::Optional<analytics::IAnalyticsProvider>()};
}

void LocalPushNotificationApi::Inject(platform::di::Container& container)
{
    _calls = container.TryResolve<server::CallFactory>();
    _messageBus = container.TryResolve<kernel::IMessageBusGlobalSubscriber>();
    if (auto settings = container.TryResolve<kernel::GameSettings>()) appVersion = settings->APP_VERSION;
    // A provider set beforehand is kept. Injection has to come before Start, which hands this
    // pointer to the click reporter.
    if (!_analyticsProvider) _analyticsProvider = container.TryResolve<analytics::IAnalyticsProvider>();
    // The server call becomes the default sender only when none was set and a call factory exists.
    if (!tokenSender && _calls)
        tokenSender = [this](const std::string& token, const std::string& language, std::function<void(bool)> done) {
            SendTokenToServer(token, language, std::move(done));
        };
}

void LocalPushNotificationApi::SendTokenToServer(const std::string& token, const std::string& language,
                                                 std::function<void(bool)> done)
{
    std::shared_ptr<server::CallUserUpdateToken> call = _calls ? _calls->Create<server::CallUserUpdateToken>() : nullptr;
    // The caller is told of a failure even when no call could be made, so `done` is answered on
    // this path too.
    if (!call) {
        if (done) done(false);
        return;
    }
    call->language(language);
    call->token(token);
    call->Call([done](server::CallBase&) { if (done) done(true); },
               [done](server::CallBase&) { if (done) done(false); });
}

void LocalPushNotificationApi::SubscribeTokenEvents()
{
    // A filled handler list means the subscriptions exist, so a second run adds nothing.
    if (!_messageBus || !_tokenEventHandlers.empty()) return;
    auto onLogin = kernel::MessageHandler::Lambda<server::LoginOkEvent>([this](server::LoginOkEvent&) { InitializePushManager(); });
    auto onRequest =
        kernel::MessageHandler::Lambda<server::EventRequestToken>([this](server::EventRequestToken&) { InitializePushManager(); });
    _messageBus->SubscribeToGlobalBus<server::LoginOkEvent>(onLogin);
    _messageBus->SubscribeToGlobalBus<server::EventRequestToken>(onRequest);
    // The handlers are kept because the same objects are needed to unsubscribe; the order, login
    // first and request second, is what UnsubscribeTokenEvents relies on.
    _tokenEventHandlers = {onLogin, onRequest};
}

void LocalPushNotificationApi::UnsubscribeTokenEvents()
{
    if (!_messageBus || _tokenEventHandlers.size() != 2) return;
    _messageBus->UnSubscribeFromGlobalBus<server::LoginOkEvent>(_tokenEventHandlers[0]);
    _messageBus->UnSubscribeFromGlobalBus<server::EventRequestToken>(_tokenEventHandlers[1]);
    _tokenEventHandlers.clear();
}

void LocalPushNotificationApi::Start()
{
    if (_initialized) return;
    _firebaseInitialized = false;
    _initialized = true;
    SubscribeTokenEvents();
    if (!package) package = platform::sdk::LocalNotificationPackage::Shared();
    if (!messaging) messaging = platform::sdk::AppAnalyticsClient::Shared();
    // The click reporter exists before the package is initialised, so a click reported during that
    // step can already be sent on.
    _notificationAnalytics = std::make_unique<LocalPushNotificationAnalytics>(_analyticsProvider);
    InitializeManager();
    // Loading must come before cancelling: CancelNotifications saves the map, and with an unloaded
    // map it would overwrite the stored entries with nothing.
    LoadNotifications();
    CancelNotifications();
}

void LocalPushNotificationApi::InitializeManager()
{
    // A package that is already initialised is left as it is, with the callbacks it has.
    if (package->IsInitialized()) return;
    auto* self = this;
    package->SetOnInitialized([self] {
        Log::Info("#LocalPush# Notifications initialised");
        self->package->SetBadge(0);
    });
    package->SetOnClicked([self](const platform::sdk::LocalNotificationPackage::Notification& n) {
        Log::Info(fmt::format("#LocalPush# Notification {} clicked", n.id));
        // The clicked notification is kept for other code to read, and then reported.
        NotificationsReceived::clickedNotification() = n;
        if (self->_notificationAnalytics) self->_notificationAnalytics->SendNotificationEvent(n);
    });
    package->SetOnReceived([](const std::vector<platform::sdk::LocalNotificationPackage::Notification>& list) {
        Log::Info(fmt::format("#LocalPush# {} notifications received", list.size()));
        NotificationsReceived::receivedNotifications() = list;
    });
    package->Initialize(/*appHandlesReceived*/ true, /*firstId*/ 0, /*incrementalId*/ false);
}

void LocalPushNotificationApi::OnApplicationPause(bool paused)
{
    Log::Info("#LocalPush# Application paused");
    // `paused` is false when the app comes back, which leads to cancelling instead of sending.
    if (_initialized) RefreshNotifications(paused);
}

void LocalPushNotificationApi::OnApplicationQuit()
{
    Log::Info("#LocalPush# Application quit");
    // Quitting counts as going to the background. If a pause has already sent the notifications,
    // the flag keeps them from being sent twice.
    if (_initialized) RefreshNotifications(true);
}

void LocalPushNotificationApi::OnDestroy()
{
    // The bus handlers and two of the package callbacks point to this object, so they are taken
    // off before its parts go away. The push handlers are removed only if both were registered.
    UnsubscribeTokenEvents();
    if (package) {
        package->SetOnInitialized(nullptr);
        package->SetOnClicked(nullptr);
        package->SetOnReceived(nullptr);
    }
    _notificationAnalytics.reset();
    if (_firebaseInitialized && messaging) {
        messaging->RemoveTokenReceived(_tokenHandler);
        messaging->RemoveMessageReceived(_messageHandler);
        _firebaseInitialized = false;
    }
}

void LocalPushNotificationApi::RefreshNotifications(bool send)
{
    Log::Info("#LocalPush# RefreshNotifications");
    // Only a change of state does work: pause sends, a quit after it does nothing, and a resume
    // cancels. A resume without an earlier send also does nothing.
    if (send && !notificationsSent()) {
        notificationsSent() = true;
        SendNotifications();
    } else if (!send && notificationsSent()) {
        notificationsSent() = false;
        CancelNotifications();
    }
}

std::optional<PendingNotification> LocalPushNotificationApi::CreatePendingPlayNotification(const PlayNotification& n)
{
    // Days become seconds counted from now: 3 days give 259200 seconds, or 180 in debug mode,
    // where a day lasts one minute. As each sending counts afresh, the delay runs from the last
    // time the app was left.
    const double unit = debugMinutes ? 60.0 : 86400.0;
    return PendingNotification(Text(n.titleKey), Text(n.tickerKey), "", n.trackingType, n.daysWithoutPlaying * unit,
                               Now(), -1, false);
}

std::optional<PendingNotification> LocalPushNotificationApi::CreatePendingWakeUpNotification(
    const WakeUpNotification& n)
{
    const std::int64_t first = firstSession ? firstSession() : 0;
    // Without a recorded first session there is no day to count from.
    if (first <= 0) return std::nullopt;
    // The first session as local time.
    seconds offset{0};
    if (utcOffset) {
        offset = *utcOffset;
    } else {
        // The offset is the one in force at the first session, not today's, so a clock change in
        // between does not shift the registration day.
        const std::time_t raw = static_cast<std::time_t>(first);
        std::tm tm{};
        localtime_r(&raw, &tm);
        offset = seconds(tm.tm_gmtoff);
    }
    const LocalTime nowLocal = Now();
    const LocalTime firstLocal = LocalTime(seconds(first)) + offset;
    // The due time is a calendar day plus an hour, not a span of full days. With a first session
    // at 22:30, 2 days and hour 9, it is 09:00 on the second day after, which is 34.5 hours later.
    const LocalTime due = LocalTime(floor<days>(firstLocal + days(n.daysFromRegister)).time_since_epoch()) + hours(n.hour);
    // A wake-up time that has passed, or is exactly now, is dropped and not moved to a later day.
    if (due <= nowLocal) return std::nullopt;
    return PendingNotification(Text(n.titleKey), Text(n.tickerKey), "", n.trackingType, due, -1, false);
}

void LocalPushNotificationApi::SendNotifications()
{
    Log::Info("#LocalPush# SendNotifications");
    std::vector<PendingNotification> list;
    // The list holds copies, so entries can be erased from the map while the list is walked below.
    for (const auto& [id, n] : _pendingNotifications) list.push_back(n);
    for (const auto& play : playNotifications)
        if (auto n = CreatePendingPlayNotification(play)) list.push_back(*n);
    if (firstSession && firstSession() > 0)
        for (const auto& wake : wakeUpNotifications)
            if (auto n = CreatePendingWakeUpNotification(wake)) list.push_back(*n);
    for (auto* generator : _notificacionGenerators)
        if (generator)
            for (auto& n : generator->GenerateNotifications()) list.push_back(std::move(n));
    // The earliest is scheduled first, so ids taken from the package's count follow the dates. The
    // stable sort keeps the gathering order for equal dates.
    std::stable_sort(list.begin(), list.end(),
                     [](const PendingNotification& a, const PendingNotification& b) { return a.date < b.date; });
    // One reading of the clock decides for the whole list which entries are still ahead.
    const LocalTime now = Now();
    for (const auto& n : list) {
        // A stored entry that is still ahead is scheduled but stays in the map, so it can be
        // scheduled again after a resume has cancelled it. One that is due is removed from the
        // map; a due entry from another source is just skipped.
        if (n.date > now) {
            const int id = SendNotification(n);
            Log::Info("#LocalPush# Sending notification with title " + n.title + " subtitle " + n.subTitle +
                      ". Assigned ID: " + std::to_string(id));
            _playNotificationIds.push_back(id);
        } else if (n.isInDictionary) {
            Log::Info("#LocalPush# Ignoring notification with title " + n.title + ". Already sent.");
            _pendingNotifications.erase(n.dictionaryId);
        }
    }
    SaveNotifications();
}

int LocalPushNotificationApi::SendNotification(const PendingNotification& n, int /*badgeNumber*/)
{
    Log::Info("#LocalPush# Scheduling notification with title " + n.title + " to be shown at " + LongTimeText(n.date));
    if (!package || !package->IsInitialized()) return -1;
    // The package takes a delay, not a date. Both times are local, so the zone offset drops out of
    // the difference.
    const auto delay = duration_cast<seconds>(n.date - Now());
    // The number of scheduled notifications serves as the id: with two scheduled, the next gets id
    // 2. It is unrelated to the dictionary id.
    const int id = package->ScheduledCount();
    // The click reporter looks for this key in the notification's data.
    std::map<std::string, std::string> userData{{"TrackingType", n.trackingType}};
    if (!n.imageUrl.empty()) userData["image_url"] = n.imageUrl;
    package->ScheduleAfter(n.title, n.subTitle, id, userData, PROFILE,
                           platform::sdk::LocalNotificationPackage::kBadgeUnchanged, delay);
    return id;
}

void LocalPushNotificationApi::CancelNotifications()
{
    Log::Info("#LocalPush# Canceling previous scheduled notifications.");
    if (package && package->IsInitialized()) {
        package->CancelAll();
        package->SetBadge(0);
    }
    _playNotificationIds.clear();
    const LocalTime now = Now();
    // Entries due by now count as shown and are dropped, while later ones stay for the next
    // sending. An entry dated exactly now is dropped, matching the strict comparison in
    // SendNotifications.
    std::erase_if(_pendingNotifications, [now](const auto& entry) { return entry.second.date <= now; });
    SaveNotifications();
}

void LocalPushNotificationApi::LoadNotifications()
{
    _pendingNotifications.clear();
    auto& p = Prefs();
    if (p.HasKey(PENDING_KEY)) {
        // Parsing runs without exceptions; broken text gives a value that is not an object and
        // ends in the warning below, with no entries loaded.
        const auto stored = nlohmann::json::parse(p.GetString(PENDING_KEY), nullptr, false);
        if (stored.is_object()) {
            for (const auto& [key, value] : stored.items()) {
                // Each entry is a string that itself holds JSON, so it is parsed a second time.
                // One bad entry is skipped without losing the others.
                if (!value.is_string()) continue;
                const auto member = nlohmann::json::parse(value.get<std::string>(), nullptr, false);
                if (!member.is_object()) continue;
                // A missing field or one that is not a string reads as empty; only the date and
                // the id are then required to parse.
                auto text = [&member](const char* name) {
                    auto it = member.find(name);
                    return it != member.end() && it->is_string() ? it->get<std::string>() : std::string();
                };
                const std::string date = text("date");
                const std::string idText = text("dictionaryId");
                const auto parsedDate = ParseStoredDate(date);
                std::optional<int> id;
                try {
                    std::size_t used = 0;
                    // The whole text must be a number that fits an int: "12" passes, "12x" does
                    // not. Empty or far too large text makes stoll throw, and the id stays unset.
                    const long long v = std::stoll(idText, &used);
                    if (used == idText.size() && v >= std::numeric_limits<int>::min() &&
                        v <= std::numeric_limits<int>::max())
                        id = static_cast<int>(v);
                } catch (const std::exception&) {
                }
                if (!parsedDate || !id) {
                    Log::Warning("Notification can't be created because date = " + date + " or dictionary id = " +
                                 idText + " can't be parsed");
                    continue;
                }
                // The map key comes from the id inside the entry, not from the key of the outer
                // object.
                _pendingNotifications[*id] = PendingNotification(text("title"), text("subTitle"), text("tickerText"),
                                                                 text("trackingType"), *parsedDate, *id, true,
                                                                 text("imageUrl"));
            }
        } else {
            Log::Warning("#LocalPush# Stored notifications are not a JSON object; none loaded");
        }
    }
    _playNotificationIds = platform::sdk::GetIntArray(p, PLAY_IDS_KEY);
}

void LocalPushNotificationApi::SaveNotifications()
{
    auto& p = Prefs();
    // The stored object is rebuilt from the whole map each time, so removed entries vanish from
    // the preferences as well. Its members follow the map's ascending ids.
    nlohmann::ordered_json stored = nlohmann::ordered_json::object();
    for (const auto& [id, n] : _pendingNotifications) stored[std::to_string(id)] = n.ToJson();
    p.SetString(PENDING_KEY, stored.dump());
    if (_playNotificationIds.empty())
        p.DeleteKey(PLAY_IDS_KEY);
    else
        platform::sdk::SetIntArray(p, PLAY_IDS_KEY, _playNotificationIds);
    p.Save();
}

// Gives the lowest free id: with 0, 1 and 3 in use it is 2. An id freed by a removal can therefore
// be given out again.
int LocalPushNotificationApi::GetNextNotificationId() const
{
    int id = 0;
    while (_pendingNotifications.count(id) != 0) ++id;
    return id;
}

int LocalPushNotificationApi::CreateNotification(const std::string& title, const std::string& subTitle,
                                                 const std::string& tickerText, const std::string& trackingType,
                                                 double seconds)
{
    const int id = GetNextNotificationId();
    // The entry is only stored here and goes to the device at the next sending. Saving at once
    // keeps it if the app ends before that.
    _pendingNotifications[id] = PendingNotification(title, subTitle, tickerText, trackingType, seconds, Now(), id, true);
    SaveNotifications();
    return id;
}

void LocalPushNotificationApi::RemoveNotification(int id)
{
    // This changes the stored entries only; the package is not called. An unknown id is ignored,
    // though the save still takes place.
    _pendingNotifications.erase(id);
    SaveNotifications();
}

PendingNotification LocalPushNotificationApi::CreateFakeNotification(const std::string& title,
                                                                     const std::string& subTitle,
                                                                     const std::string& tickerText,
                                                                     const std::string& trackingType, double seconds)
{
    // The id -1 and the false flag mark a notification outside the map, so SendNotifications does
    // not try to erase it when it is due.
    return PendingNotification(title, subTitle, tickerText, trackingType, seconds, Now(), -1, false);
}

void LocalPushNotificationApi::SubscribeNotificationGenerator(LocalPushNotificationGenerator* generator)
{
    Log::Info("#LocalPush# Registering notifications generator " + (generator ? generator->ToString() : "null"));
    // The pointer is not owned, so a generator must unsubscribe before it is destroyed.
    // Registering twice would gather its notifications twice.
    _notificacionGenerators.push_back(generator);
}

void LocalPushNotificationApi::UnsubscribeNotificationGenerator(LocalPushNotificationGenerator* generator)
{
    Log::Info("#LocalPush# Unregistering notifications generator " + (generator ? generator->ToString() : "null"));
    // Removes every registration of this generator, including repeated ones.
    std::erase(_notificacionGenerators, generator);
}

void LocalPushNotificationApi::InitializePushManager()
{
    // Both a login and a token request lead here; the flag keeps the second from adding the
    // handlers again.
    if (_firebaseInitialized) return;
    if (!messaging) messaging = platform::sdk::AppAnalyticsClient::Shared();
    try {
        _tokenHandler = messaging->AddTokenReceived([this](const std::string& token) { OnTokenReceived(token); });
        _messageHandler = messaging->AddMessageReceived([](const platform::sdk::AppAnalyticsClient::Message& m) {
            Log::Info("#LocalPush# Push message from " + m.from);
        });
        _firebaseInitialized = true;
    } catch (const std::exception& e) {
        // If adding the message handler fails, the token handler added before it is taken off
        // again. The flag stays false, so a later event can retry from the start.
        if (_tokenHandler != 0) messaging->RemoveTokenReceived(_tokenHandler);
        _tokenHandler = 0;
        Log::Error(std::string("#LocalPush# ") + e.what());
    }
}

void LocalPushNotificationApi::OnTokenReceived(const std::string& token)
{
    auto* app = platform::engine::Application::TryCurrent();
    // The device's system language goes with the token, or "English" when no application is
    // running.
    const std::string language = app ? app->Facts().systemLanguage : "English";
    PushTokenRule(Prefs(), tokenSender).OnTokenReceived(token, appVersion, language);
}

} // namespace server::notifications

#pragma once

#include "platform/sdk/SdkCallLog.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::sdk {

// Stand-in for the device's local-notification package. Notifications wait in its schedule until
// their moment passes on its clock (the engine's clock unless a test gives one); DeliverDue hands
// them out as received, Click as tapped.
class LocalNotificationPackage {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    struct Notification {
        int id = 0;
        std::string title;
        std::string text;
        std::map<std::string, std::string> userData;
        std::string profile;
        int badge = -1;  // -1: left unchanged
        std::chrono::system_clock::time_point fireTime;
    };
    static constexpr int kBadgeUnchanged = -1;

    LocalNotificationPackage() : _log("LocalNotifications") {}
    static std::shared_ptr<LocalNotificationPackage> Shared();

    void SetClock(Clock clock) { _clock = std::move(clock); }
    std::chrono::system_clock::time_point Now() const;

    bool IsInitialized() const { return _initialized; }
    void Initialize(bool appHandlesReceived, int firstId, bool incrementalId);
    // Callbacks; an empty function detaches.
    void SetOnInitialized(std::function<void()> fn) { _onInitialized = std::move(fn); }
    void SetOnClicked(std::function<void(const Notification&)> fn) { _onClicked = std::move(fn); }
    void SetOnReceived(std::function<void(const std::vector<Notification>&)> fn) { _onReceived = std::move(fn); }

    int ScheduleAfter(const std::string& title, const std::string& text, int id,
                      const std::map<std::string, std::string>& userData, const std::string& profile, int badge,
                      std::chrono::seconds delay);
    int ScheduleAt(const std::string& title, const std::string& text, int id,
                   const std::map<std::string, std::string>& userData, const std::string& profile, int badge,
                   std::chrono::system_clock::time_point when);
    void Cancel(int id);
    void CancelAll();
    int ScheduledCount() const { return static_cast<int>(_scheduled.size()); }
    const std::vector<Notification>& Scheduled() const { return _scheduled; }
    void SetBadge(int badge);
    int Badge() const { return _badge; }

    // Hands every notification whose moment has passed to the received callback and drops it.
    void DeliverDue();
    // The player taps the notification of that id (scheduled or delivered); false when unknown.
    bool Click(int id);

    const SdkCallLog& Log() const { return _log; }
    SdkCallLog& Log() { return _log; }

private:
    SdkCallLog _log;
    Clock _clock;
    bool _initialized = false;
    int _badge = 0;
    std::vector<Notification> _scheduled;
    std::vector<Notification> _delivered;
    std::function<void()> _onInitialized;
    std::function<void(const Notification&)> _onClicked;
    std::function<void(const std::vector<Notification>&)> _onReceived;
};

} // namespace platform::sdk

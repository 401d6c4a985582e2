/*
 * Keeps scheduled notifications in memory and moves them to the delivered list when DeliverDue
 * finds their time reached. Nothing fires by itself: DeliverDue has to be called, and it compares
 * fire times with Now(). Scheduling needs Initialize first. Callbacks run last in each method,
 * once the lists are up to date, so they may schedule or cancel.
 */
#include "platform/sdk/LocalNotificationPackage.h"

#include "platform/sdk/SdkClock.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>

namespace platform::sdk {

namespace {
// Fractions of a second are not shown. The text takes 20 characters plus the terminator, which
// fits the buffer.
std::string UtcText(std::chrono::system_clock::time_point t)
{
    const std::time_t raw = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    gmtime_r(&raw, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return text;
}
} // namespace

std::shared_ptr<LocalNotificationPackage> LocalNotificationPackage::Shared()
{
    static auto shared = std::make_shared<LocalNotificationPackage>();
    return shared;
}

std::chrono::system_clock::time_point LocalNotificationPackage::Now() const
{
    // A clock set on the package takes precedence over the engine's, for delays and for delivery
    // alike.
    return _clock ? _clock() : EngineUtcNow();
}

void LocalNotificationPackage::Initialize(bool appHandlesReceived, int firstId, bool incrementalId)
{
    _log.Add(fmt::format("Initialize appHandlesReceived={} firstId={} incrementalId={}", appHandlesReceived, firstId,
                         incrementalId));
    // Set before the callback, so that the callback can already schedule.
    _initialized = true;
    if (_onInitialized) _onInitialized();
}

int LocalNotificationPackage::ScheduleAfter(const std::string& title, const std::string& text, int id,
                                            const std::map<std::string, std::string>& userData,
                                            const std::string& profile, int badge, std::chrono::seconds delay)
{
    return ScheduleAt(title, text, id, userData, profile, badge, Now() + delay);
}

int LocalNotificationPackage::ScheduleAt(const std::string& title, const std::string& text, int id,
                                         const std::map<std::string, std::string>& userData,
                                         const std::string& profile, int badge,
                                         std::chrono::system_clock::time_point when)
{
    // Before Initialize the request is neither logged nor stored, and -1 tells the caller so.
    if (!_initialized) return -1;
    std::string data;
    for (const auto& [key, value] : userData) data += (data.empty() ? "" : ",") + key + "=" + value;
    // The tripled braces print one literal pair around the data: a=1 and b=2 show as
    // data={a=1,b=2}.
    _log.Add(fmt::format("Schedule id={} at={} title=\"{}\" text=\"{}\" data={{{}}} profile={} badge={}", id,
                         UtcText(when), title, text, data, profile.empty() ? "(none)" : profile, badge));
    // An id already in use is not replaced; both entries stay, and Cancel removes them together.
    _scheduled.push_back(Notification{id, title, text, userData, profile, badge, when});
    return id;
}

void LocalNotificationPackage::Cancel(int id)
{
    _log.Add(fmt::format("Cancel {}", id));
    // Only waiting notifications go; a delivered one with this id can still be clicked.
    std::erase_if(_scheduled, [id](const Notification& n) { return n.id == id; });
}

void LocalNotificationPackage::CancelAll()
{
    _log.Add("CancelAll");
    _scheduled.clear();
}

void LocalNotificationPackage::SetBadge(int badge)
{
    _badge = badge;
    _log.Add(fmt::format("SetBadge {}", badge));
}

void LocalNotificationPackage::DeliverDue()
{
    // Read once, so the copy and the removal below select the same notifications even if the clock
    // moves on.
    const auto now = Now();
    std::vector<Notification> due;
    for (const auto& n : _scheduled)
        if (n.fireTime <= now) due.push_back(n);
    if (due.empty()) return;
    // Removed before the callback, so a DeliverDue made from inside it does not deliver them
    // again.
    std::erase_if(_scheduled, [now](const Notification& n) { return n.fireTime <= now; });
    for (const auto& n : due) _log.Add(fmt::format("Received {}", n.id));
    _delivered.insert(_delivered.end(), due.begin(), due.end());
    if (_onReceived) _onReceived(due);
}

bool LocalNotificationPackage::Click(int id)
{
    auto find = [id](const std::vector<Notification>& list) {
        return std::find_if(list.begin(), list.end(), [id](const Notification& n) { return n.id == id; });
    };
    const Notification* hit = nullptr;
    // Delivered notifications are searched first, then waiting ones, and the earliest entry with
    // the id wins.
    if (auto it = find(_delivered); it != _delivered.end()) hit = &*it;
    else if (auto it2 = find(_scheduled); it2 != _scheduled.end()) hit = &*it2;
    if (hit == nullptr) return false;
    _log.Add(fmt::format("Clicked {}", id));
    // The callback may change either list and so invalidate the pointer, hence the copy. The click
    // itself removes nothing.
    const Notification copy = *hit;
    if (_onClicked) _onClicked(copy);
    return true;
}

} // namespace platform::sdk

/*
 * Keeps the in-game clock as one running total of game seconds and derives day, hour and minute
 * from it. Tick scales real time into game time, refreshes the counters and publishes the position
 * in the day to the shaders. When a counter changes, scheduled elements are switched first and the
 * listener is told afterwards. The static helpers work on unified values, where 130 means 1 hour
 * 30 minutes, so minutes must be carried at 60 and not at 100.
 */
#include "kernel/time/TimeService.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/ShaderGlobals.h"
#include "server/geoip/ICallGeoIp.h"

namespace kernel {

namespace {
// Integer division rounded towards minus infinity.
int FloorDiv(int a, int b)
{
    // C++ division truncates towards zero, so a negative inexact result is lowered by one: -1 /
    // 100 gives 0, then -1. FloorMod(-1, 2400) is therefore 2399.
    int q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}
int FloorMod(int a, int b) { return a - FloorDiv(a, b) * b; }
int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
} // namespace

platform::di::NeedList TimeService::Needs()
{
    return {platform::di::Need::Of<Settings>(), platform::di::Need::Of<IServerTimeService>(),
            platform::di::Need::Of<ITimeEventsListener>(), platform::di::Need::Optional<server::ICallGeoIp>()};
}

void TimeService::Inject(platform::di::Container& container)
{
    Construct(container.Resolve<Settings>(), container.Resolve<IServerTimeService>(),
              container.Resolve<ITimeEventsListener>(), container.TryResolve<server::ICallGeoIp>());
}

// Settings and the geo lookup are kept as shared pointers, while the server clock and the listener
// are locked at each use and may be gone by then.
void TimeService::Construct(std::shared_ptr<Settings> settings, std::shared_ptr<IServerTimeService> serverTime,
                            std::shared_ptr<ITimeEventsListener> listener, std::shared_ptr<server::ICallGeoIp> geoIp)
{
    settings_ = std::move(settings);
    serverTime_ = serverTime;
    listener_ = listener;
    geoIp_ = std::move(geoIp);
    realSecondsForGameHour_ = settings_ ? settings_->realSecondsForGameHour : kDefaultRealSecondsForGameHour;
    // Has to precede the division below: zero would make the factor infinite and a negative value
    // would run the clock backwards.
    if (realSecondsForGameHour_ <= 0) {
        platform::engine::Log::Error(fmt::format(
            "TimeService: realSecondsForGameHour must be positive (got {}); using {}", realSecondsForGameHour_,
            kDefaultRealSecondsForGameHour));
        realSecondsForGameHour_ = kDefaultRealSecondsForGameHour;
    }
    // Game seconds per real second: 60 real seconds for a game hour give 3600 / 60 = 60.
    realTimeToGameTimeFactor_ = 3600.0f / static_cast<float>(realSecondsForGameHour_);
}

int32_t TimeService::RealTime() const
{
    auto serverTime = serverTime_.lock();
    if (!serverTime) {
        platform::engine::Log::Error("TimeService: no server time service");
        return 0;
    }
    return serverTime->ServerTimeStamp();
}

int TimeService::GameTime() const { return FloorMod(minutes_ + hour_ * UNIFIED_HOUR, UNIFIED_DAY); }

void TimeService::Tick(float deltaTime)
{
    // Saved before the total moves, because RefreshCounters finds what has elapsed by comparing
    // with these.
    previousDay_ = day_;
    previousHour_ = hour_;
    previousMinutes_ = minutes_;
    daySecondsElapsed_ += realTimeToGameTimeFactor_ * deltaTime;
    RefreshCounters();
    PublishCyclePosition();
}

// Splits the total by taking off whole days, then whole hours. A total of 90061 leaves 3661 after
// one day, which gives day 1, hour 1, minute 1.
void TimeService::RefreshCounters()
{
    day_ = FloorToInt(daySecondsElapsed_ / static_cast<float>(SECONDS_IN_DAY));
    const float dayStart = static_cast<float>(day_ * SECONDS_IN_DAY);
    hour_ = FloorToInt((daySecondsElapsed_ - dayStart) / static_cast<float>(SECONDS_IN_HOUR));
    minutes_ = FloorToInt((daySecondsElapsed_ - dayStart - static_cast<float>(hour_ * SECONDS_IN_HOUR)) /
                          static_cast<float>(SECONDS_IN_MINUTE));
    hasGameHourElapsed_ = hour_ != previousHour_;
    hasGameDayElapsed_ = day_ != previousDay_;
    hasGameMinuteElapsed_ = minutes_ != previousMinutes_;
    if (!hasGameHourElapsed_ && !hasGameDayElapsed_ && !hasGameMinuteElapsed_) return;

    // Elements switch before the listener is called, so the listener sees their new state.
    CheckScheduledElements();

    auto listener = listener_.lock();
    if (!listener) return;
    const int now = FloorMod(hour_ * UNIFIED_HOUR + minutes_, UNIFIED_DAY);
    // Only the largest changed unit is reported: at midnight the listener gets the day call and no
    // hour or minute call.
    if (hasGameDayElapsed_) listener->OnGameDayElapsed(now);
    else if (hasGameHourElapsed_) listener->OnGameHourElapsed(now);
    else listener->OnGameMinuteElapsed(now);
}

void TimeService::CheckScheduledElements()
{
    const int now = GameTime();
    // A snapshot: callbacks may register or unregister elements. It borrows the kept buffer; a nested
    // check finds it taken and uses its own.
    std::vector<Scheduled> snapshot;
    snapshot.swap(snapshotBuffer_);
    snapshot.assign(timeScheduledElements_.begin(), timeScheduledElements_.end());
    // Runs backwards, so the element registered last is handled first.
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        // Tested before the element is used. Unregister only compares the address, so it can take
        // an element that no longer exists.
        if (!it->Exists()) {
            Unregister(it->element);
            continue;
        }
        // An earlier callback in this pass may have unregistered this element, so the live list
        // decides, not the snapshot.
        const bool stillRegistered =
            std::any_of(timeScheduledElements_.begin(), timeScheduledElements_.end(),
                        [&](const Scheduled& s) { return s.element == it->element; });
        if (!stillRegistered) continue;
        ITimeScheduled* element = it->element;
        bool inside = false;
        for (const TimeSchedule& window : element->Schedule())
            if (window.Contains(now)) {
                inside = true;
                break;
            }
        // The element's own state prevents repeated calls, so it must change in these callbacks.
        // Bounds are exclusive: a window of 900 to 1700 starts at 901 and finishes at 1700.
        if (inside && !element->IsOnSchedule()) element->OnTimeScheduleStart(now);
        else if (!inside && element->IsOnSchedule()) element->OnTimeScheduleFinish(now);
    }
    // Cleared and swapped back to keep the capacity for the next check.
    snapshot.clear();
    snapshotBuffer_.swap(snapshot);
}

void TimeService::PublishCyclePosition() const
{
    auto* app = platform::engine::Application::TryCurrent();
    if (!app) return;
    // Whole seconds into the current day: noon is 43200 of 86400, published as 0.5.
    const float inDay = std::floor(std::fmod(daySecondsElapsed_, static_cast<float>(SECONDS_IN_DAY)));
    app->Shaders().SetGlobalFloat("_CyclePosition", std::clamp(inDay / SECONDS_IN_DAY, 0.0f, 1.0f));
}

// Replaces the whole total, so the day count restarts at zero. GameTime follows at the next Tick,
// when the counters are refreshed.
void TimeService::SetGameTime(int unifiedTime)
{
    const HourMinute t = ConvertFromUnifiedTime(unifiedTime);
    daySecondsElapsed_ = static_cast<float>(t.hour * SECONDS_IN_HOUR + t.minute * SECONDS_IN_MINUTE);
}

void TimeService::AdvanceGameTime(int gameMinutes)
{
    // Divides by the factor that Tick multiplies by: at factor 60, 30 game minutes are 1800 game
    // seconds, passed as 30 real seconds. Elements and listener react as in a normal tick.
    Tick(static_cast<float>(gameMinutes * SECONDS_IN_MINUTE) / realTimeToGameTimeFactor_);
}

std::string TimeService::ToReadableGameTime(int gameTime) const
{
    std::string country;
    if (geoIp_)
        if (const server::GeoIpResult* data = geoIp_->geoData()) country = data->geoplugin_countryCode;
    static const std::vector<std::string> none;
    // Without settings the list is empty, which selects the 24-hour format.
    const std::vector<std::string>& ampm = settings_ ? settings_->countryCodesWithAMPMFormat : none;
    if (std::find(ampm.begin(), ampm.end(), country) != ampm.end()) return ToReadableAMPMFormat(gameTime);
    return ToReadable24HoursFormat(gameTime);
}

// Ignores null and repeated elements. The list does not own its elements; the handle, when one can
// be made, is stored beside the raw pointer.
void TimeService::Register(ITimeScheduled* element)
{
    if (!element) return;
    for (const auto& s : timeScheduledElements_)
        if (s.element == element) return;
    Scheduled entry;
    entry.element = element;
    entry.handle = platform::engine::Handle<ITimeScheduled>::From(element);
    entry.tracked = !entry.handle.IsNull();
    timeScheduledElements_.push_back(entry);
}

void TimeService::Unregister(ITimeScheduled* element)
{
    std::erase_if(timeScheduledElements_, [&](const Scheduled& s) { return s.element == element; });
}

// At factor 60, 90 real seconds are 5400 game seconds, or 1 hour 30 minutes, returned as 130. Part
// minutes are dropped.
int TimeService::ConvertFromRealDurationToUnifiedDuration(float realDurationInSeconds) const
{
    const float g = realTimeToGameTimeFactor_ * realDurationInSeconds;
    const int days = FloorToInt(g / static_cast<float>(SECONDS_IN_DAY));
    const float rest = g - static_cast<float>(days * SECONDS_IN_DAY);
    const int hours = FloorToInt(rest / static_cast<float>(SECONDS_IN_HOUR));
    const int minutes = FloorToInt((rest - static_cast<float>(hours * SECONDS_IN_HOUR)) / SECONDS_IN_MINUTE);
    return days * UNIFIED_DAY + hours * UNIFIED_HOUR + minutes;
}

TimeService::DaysHoursMinutes TimeService::ConvertFromRealDurationToSeparateUnits(float realSeconds) const
{
    const int u = ConvertFromRealDurationToUnifiedDuration(realSeconds);
    DaysHoursMinutes r;
    // Takes the unified value apart from the largest unit down: 2530 is 1 day, 1 hour, 30 minutes.
    r.days = FloorDiv(u, UNIFIED_DAY);
    r.hours = FloorDiv(u - r.days * UNIFIED_DAY, UNIFIED_HOUR);
    r.minutes = u - r.hours * UNIFIED_HOUR - r.days * UNIFIED_DAY;
    return r;
}

float TimeService::ConvertUnifiedDurationToRealSeconds(int unifiedDuration) const
{
    const HourMinute t = ConvertFromUnifiedDurationToSeparateUnits(unifiedDuration);
    const float perHour = static_cast<float>(realSecondsForGameHour_);
    // With 60 real seconds per game hour, 130 gives 30 / 60 * 60 + 1 * 60 = 90.
    return static_cast<float>(t.minute) / MINUTES_IN_HOUR * perHour + static_cast<float>(t.hour) * perHour;
}

int TimeService::ConvertToUnifiedTime(int hour, int minute)
{
    // Wraps past midnight, so hour 25 with minute 10 becomes 110. The duration version below does
    // not wrap.
    return FloorMod(minute + hour * UNIFIED_HOUR, UNIFIED_DAY);
}

int TimeService::ConvertToUnifiedDuration(int hour, int minute) { return minute + hour * UNIFIED_HOUR; }

TimeService::HourMinute TimeService::ConvertFromUnifiedTime(int unifiedTime)
{
    HourMinute t;
    // 1345 splits into hour 13 and minute 45. Hours are not limited to 23, which lets durations
    // and times past midnight use the same split.
    t.hour = FloorDiv(unifiedTime, UNIFIED_HOUR);
    t.minute = unifiedTime - t.hour * UNIFIED_HOUR;
    return t;
}

TimeService::HourMinute TimeService::ConvertFromUnifiedDurationToSeparateUnits(int unifiedDuration)
{
    return ConvertFromUnifiedTime(unifiedDuration);
}

int TimeService::ConvertToDays(int seconds) { return FloorDiv(seconds, SECONDS_IN_DAY); }

// An end before the start is taken as the next day. From 2330 to 115, the end becomes 2515, the
// gap is 2 * 60 + 15 - 30 = 105 minutes, and 40 is added per full hour to give 145. Equal times
// give 0.
int TimeService::CalculateDuration(int from, int to)
{
    if (to < from) to += UNIFIED_DAY;
    const HourMinute f = ConvertFromUnifiedTime(from);
    const HourMinute t = ConvertFromUnifiedTime(to);
    const int minutes = (t.hour - f.hour) * MINUTES_IN_HOUR + t.minute - f.minute;
    return minutes + FloorDiv(minutes, MINUTES_IN_HOUR) * (UNIFIED_HOUR - MINUTES_IN_HOUR);
}

int TimeService::AddDurationToDuration(int a, int b)
{
    const HourMinute x = ConvertFromUnifiedTime(a);
    const HourMinute y = ConvertFromUnifiedTime(b);
    const int minutes = y.minute + x.minute;
    // Carries at 60 minutes: 145 plus 30 has 75 minutes, so the hour goes up to 2 and the result
    // is 215.
    return (y.hour + x.hour + FloorDiv(minutes, MINUTES_IN_HOUR)) * UNIFIED_HOUR + FloorMod(minutes, MINUTES_IN_HOUR);
}

int TimeService::AddUnifiedDurationToTime(int unifiedTime, int unifiedDuration)
{
    // Wraps to a time of day: 2330 plus 45 gives 2415, then 15.
    return FloorMod(AddDurationToDuration(unifiedTime, unifiedDuration), UNIFIED_DAY);
}

int TimeService::SubstractDurationToDuration(int a, int b)
{
    // The result never goes below zero this way.
    if (a < b) return 0;
    const HourMinute x = ConvertFromUnifiedTime(a);
    const HourMinute y = ConvertFromUnifiedTime(b);
    const int c = x.minute - y.minute;
    if (c < 0) {
        // Borrows an hour when the minutes run short: 215 minus 130 has -15 minutes, so one hour
        // is taken and 45 remains.
        const int borrow = static_cast<int>(std::ceil(static_cast<float>(std::abs(c)) / MINUTES_IN_HOUR));
        return FloorMod(c + MINUTES_IN_HOUR, MINUTES_IN_HOUR) + (x.hour - y.hour - borrow) * UNIFIED_HOUR;
    }
    return FloorMod(c, MINUTES_IN_HOUR) + (x.hour - y.hour) * UNIFIED_HOUR;
}

std::string TimeService::ToReadable24HoursFormat(int unifiedTime)
{
    const HourMinute t = ConvertFromUnifiedTime(unifiedTime);
    return fmt::format("{:02}:{:02}", t.hour, t.minute);
}

std::string TimeService::ToReadableAMPMFormat(int unifiedTime)
{
    const HourMinute t = ConvertFromUnifiedTime(unifiedTime);
    return HourToAMPM(t.hour, t.minute);
}

std::string TimeService::HourToAMPM(int hour, int minutes)
{
    // Hour 0 shows as 12 AM, 12 stays 12 PM and 13 becomes 01 PM.
    const int shown = hour == 0 ? 12 : (hour >= 13 ? hour - 12 : hour);
    std::string text = fmt::format("{:02}", shown);
    // Passing -1 as minutes leaves them out, giving "01 PM".
    if (minutes != -1) text += fmt::format(":{:02}", minutes);
    text += hour > 11 ? " PM" : " AM";
    return text;
}

} // namespace kernel

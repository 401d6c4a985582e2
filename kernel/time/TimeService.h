#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kernel/time/IServerTimeService.h"
#include "kernel/time/ITimeEventsListener.h"
#include "kernel/time/ITimeScheduled.h"
#include "kernel/time/ITimeService.h"
#include "platform/di/IInjectable.h"
#include "platform/di/Need.h"
#include "platform/di/TypeInfo.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"

namespace server {
class ICallGeoIp;
}

namespace kernel {

// The day clock: game time running `3600 / realSecondsForGameHour` times faster than real time,
// counted in days, hours and minutes since it started (day 0, 00:00). Each tick tells the listener at
// most once that a day, else an hour, else a minute has passed, switches scheduled elements and
// publishes the position in the day as the shader value "_CyclePosition".
class TimeService : public ITimeService, public platform::di::IInjectable {
public:
    using Interfaces = platform::di::TypeList<ITimeService>;

    static constexpr int UNIFIED_MINUTE = 1;
    static constexpr int UNIFIED_HOUR = 100;
    static constexpr int UNIFIED_DAY = 2400;
    static constexpr int SECONDS_IN_DAY = 86400;
    static constexpr int SECONDS_IN_HOUR = 3600;
    static constexpr int SECONDS_IN_MINUTE = 60;
    static constexpr int MINUTES_IN_HOUR = 60;
    static constexpr int kDefaultRealSecondsForGameHour = 15;

    class Settings : public platform::engine::Asset {
    public:
        int32_t realSecondsForGameHour = kDefaultRealSecondsForGameHour;
        std::vector<std::string> countryCodesWithAMPMFormat;

        static void JsonFields(platform::json::FieldList<Settings>& f)
        {
            f.Field("realSecondsForGameHour", &Settings::realSecondsForGameHour);
            f.Field("countryCodesWithAMPMFormat", &Settings::countryCodesWithAMPMFormat);
        }
    };

    struct HourMinute {
        int hour = 0;
        int minute = 0;
    };
    struct DaysHoursMinutes {
        int days = 0;
        int hours = 0;
        int minutes = 0;
    };

    TimeService() = default;

    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;
    // The same without a container. A non-positive hour length is an error and falls back to 15 s.
    void Construct(std::shared_ptr<Settings> settings, std::shared_ptr<IServerTimeService> serverTime,
                   std::shared_ptr<ITimeEventsListener> listener, std::shared_ptr<server::ICallGeoIp> geoIp);

    // ITimeService
    int32_t RealTime() const override;
    int GameTime() const override;
    void Tick(float deltaTime) override;
    void SetGameTime(int unifiedTime) override;
    void AdvanceGameTime(int gameMinutes) override;
    std::string ToReadableGameTime(int gameTime) const override;
    // Elements that are engine objects leave the list by themselves once destroyed; others must
    // unregister before they go.
    void Register(ITimeScheduled* element) override;
    void Unregister(ITimeScheduled* element) override;
    int ConvertFromRealDurationToUnifiedDuration(float realDurationInSeconds) const override;
    float ConvertUnifiedDurationToRealSeconds(int unifiedDuration) const override;
    DaysHoursMinutes ConvertFromRealDurationToSeparateUnits(float realSeconds) const;

    // Conversions and text forms.
    static int ConvertToUnifiedTime(int hour, int minute);
    static int ConvertToUnifiedDuration(int hour, int minute);
    static HourMinute ConvertFromUnifiedTime(int unifiedTime);
    static HourMinute ConvertFromUnifiedDurationToSeparateUnits(int unifiedDuration);
    static int ConvertToDays(int seconds);
    static int CalculateDuration(int from, int to);
    static int AddUnifiedDurationToTime(int unifiedTime, int unifiedDuration);
    static int AddDurationToDuration(int a, int b);
    static int SubstractDurationToDuration(int a, int b);
    static std::string ToReadable24HoursFormat(int unifiedTime);
    static std::string ToReadableAMPMFormat(int unifiedTime);
    static std::string HourToAMPM(int hour, int minutes = -1);

    // State of the last refresh.
    int Day() const { return day_; }
    int Hour() const { return hour_; }
    int Minutes() const { return minutes_; }
    bool HasGameMinuteElapsed() const { return hasGameMinuteElapsed_; }
    bool HasGameHourElapsed() const { return hasGameHourElapsed_; }
    bool HasGameDayElapsed() const { return hasGameDayElapsed_; }
    float DaySecondsElapsed() const { return daySecondsElapsed_; }
    float RealTimeToGameTimeFactor() const { return realTimeToGameTimeFactor_; }
    size_t ScheduledCount() const { return timeScheduledElements_.size(); }

private:
    struct Scheduled {
        ITimeScheduled* element = nullptr;
        platform::engine::Handle<ITimeScheduled> handle; // set for engine objects
        bool tracked = false;
        bool Exists() const { return !tracked || handle.get() != nullptr; }
    };

    void RefreshCounters();
    void CheckScheduledElements();
    void PublishCyclePosition() const;

    std::vector<Scheduled> timeScheduledElements_;
    std::vector<Scheduled> snapshotBuffer_; // kept so the game-minute check reuses its memory
    std::shared_ptr<Settings> settings_;
    std::weak_ptr<IServerTimeService> serverTime_;
    std::weak_ptr<ITimeEventsListener> listener_;
    std::shared_ptr<server::ICallGeoIp> geoIp_;
    int32_t realSecondsForGameHour_ = kDefaultRealSecondsForGameHour;
    float realTimeToGameTimeFactor_ = 3600.0f / kDefaultRealSecondsForGameHour;
    int32_t previousDay_ = 0;
    int32_t previousHour_ = 0;
    int32_t previousMinutes_ = 0;
    float daySecondsElapsed_ = 0.0f;
    bool hasGameMinuteElapsed_ = false;
    bool hasGameHourElapsed_ = false;
    bool hasGameDayElapsed_ = false;
    int32_t day_ = 0;
    int32_t hour_ = 0;
    int32_t minutes_ = 0;
};

} // namespace kernel

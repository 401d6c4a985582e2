/*
 * Drives the game clock by hand and checks what it tells others: at most one event per advance,
 * start and finish calls to scheduled elements, a shader global, and time as text. The fixture
 * builds the clock through a container with a fixed server time, settable country data and a
 * listener that stores events as text. Times and durations are written as hours times 100 plus
 * minutes. SetGameTime only sets the time; the next advance brings counters, events and schedules
 * up to date.
 */
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "kernel/time/TimeService.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/ShaderGlobals.h"
#include "server/geoip/ICallGeoIp.h"

using kernel::TimeSchedule;
using kernel::TimeService;
using platform::engine::LogLevel;

namespace {

struct RecordingListener : kernel::ITimeEventsListener {
    std::vector<std::string> events;
    void OnGameMinuteElapsed(int t) override { events.push_back(fmt::format("minute {}", t)); }
    void OnGameHourElapsed(int t) override { events.push_back(fmt::format("hour {}", t)); }
    void OnGameDayElapsed(int t) override { events.push_back(fmt::format("day {}", t)); }
};
struct FixedServerTime : kernel::IServerTimeService {
    int32_t ServerTimeStamp() const override { return 1767225600; }
};
struct FixedGeoIp : server::ICallGeoIp {
    std::unique_ptr<server::GeoIpResult> data;
    // Gives null until a test fills data, which is how the clock meets a lookup that has no answer
    // yet.
    const server::GeoIpResult* geoData() const override { return data.get(); }
};
// Records the calls it gets and keeps its on-schedule state as the clock tells it.
struct ScheduledLamp : kernel::ITimeScheduled {
    std::vector<TimeSchedule> windows;
    bool on = false;
    std::vector<std::string> calls;
    std::vector<TimeSchedule> Schedule() const override { return windows; }
    bool IsOnSchedule() const override { return on; }
    void Initialize() override {}
    void Dispose() override {}
    void OnTimeScheduleStart(int t) override
    {
        on = true;
        calls.push_back(fmt::format("start {}", t));
    }
    void OnTimeScheduleFinish(int t) override
    {
        on = false;
        calls.push_back(fmt::format("finish {}", t));
    }
};

// A scheduled element that is a scene component.
struct StreetLamp : platform::engine::Component, ScheduledLamp {};

class DayClock : public ::testing::Test {
protected:
    // Made before SetUp runs, so it also catches what is logged while the container builds the
    // clock.
    platform::engine::LogCapture log;
    std::unique_ptr<platform::engine::Application> app;
    std::shared_ptr<platform::di::Container> container;
    std::shared_ptr<TimeService::Settings> settings = std::make_shared<TimeService::Settings>();
    std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>();
    std::shared_ptr<FixedGeoIp> geo = std::make_shared<FixedGeoIp>();
    std::shared_ptr<TimeService> clock;

    void SetUp() override
    {
        platform::engine::ApplicationOptions options;
        options.consoleLog = false;
        options.seed = 1;
        app = std::make_unique<platform::engine::Application>(options);
        settings->countryCodesWithAMPMFormat = {"US", "PH"};
        Bind();
    }
    // Tests also call this in mid-run to get a new clock; the resets leave null pointers, so a
    // second run finds nothing left to release. The clock goes before the container and the
    // application it was built on.
    void TearDown() override
    {
        clock.reset();
        container.reset();
        app.reset();
    }
    // The clock as the game binds it.
    void Bind()
    {
        container = platform::di::Container::Create(nullptr, "clock");
        // The container gets the fixture's own objects, so a test can change geo or read listener
        // after the build and the clock works with the same instances. Another settings object
        // must be in place before this call.
        container->Bind<TimeService::Settings>().FromInstance(settings);
        container->Bind<kernel::IServerTimeService>().To<FixedServerTime>().AsSingle();
        container->Bind<kernel::ITimeEventsListener>().FromInstance(listener);
        container->Bind<server::ICallGeoIp>().FromInstance(geo);
        container->BindInterfacesAndSelfTo<TimeService>().AsSingle();
        ASSERT_TRUE(container->Build());
        clock = container->Resolve<TimeService>();
    }
    float Cycle() const { return app->Shaders().GetGlobalFloat("_CyclePosition"); }
};

} // namespace

TEST_F(DayClock, DefaultSpeedMakesAGameMinuteEveryQuarterSecond)
{
    // At 240 game seconds per real second a game hour takes 15 real seconds and a game minute
    // 0.25, so two ticks of 0.125 are needed for the first event.
    EXPECT_FLOAT_EQ(240.0f, clock->RealTimeToGameTimeFactor());
    EXPECT_EQ(0, clock->GameTime());
    clock->Tick(0.125f);
    EXPECT_TRUE(listener->events.empty());
    clock->Tick(0.125f);
    EXPECT_EQ(std::vector<std::string>{"minute 1"}, listener->events);
    clock->Tick(1.0f);
    EXPECT_EQ((std::vector<std::string>{"minute 1", "minute 5"}), listener->events) << "one event for four minutes";
    EXPECT_EQ(5, clock->GameTime());
    EXPECT_EQ(1767225600, clock->RealTime());
}

TEST_F(DayClock, OneEventPerTickTheLargestUnitWins)
{
    struct Case {
        int from;
        int gameMinutes;
        const char* event;
    };
    // 23:59 plus 4 minutes is 00:03 and raises only the day event, though hour and minute changed
    // too. 09:58 plus 3 is 10:01, an hour event. Two full days from 01:00 end at the same 100, so
    // the day has to be noticed from the day count, not from the time shown.
    for (const Case c : {Case{2359, 4, "day 3"}, Case{958, 3, "hour 1001"}, Case{1000, 1, "minute 1001"},
                         Case{100, 2 * 24 * 60, "day 100"}}) {
        TearDown();
        SetUp();
        clock->SetGameTime(c.from);
        // Advancing by 0 lets the counters catch up with the set time; the events this raises are
        // cleared so that only the real advance is judged.
        clock->AdvanceGameTime(0);
        listener->events.clear();
        clock->AdvanceGameTime(c.gameMinutes);
        EXPECT_EQ(std::vector<std::string>{c.event}, listener->events) << c.from << " + " << c.gameMinutes;
    }
}

TEST_F(DayClock, SetGameTimeCarriesOverAndTheNextTickRaisesTheDay)
{
    // 2450 is read as 24:50, which carries into day 1 at 00:50.
    clock->SetGameTime(2450);
    EXPECT_TRUE(listener->events.empty()) << "the counters follow at the next tick";
    clock->AdvanceGameTime(0);
    EXPECT_EQ(1, clock->Day());
    EXPECT_EQ(50, clock->GameTime());
    EXPECT_EQ(std::vector<std::string>{"day 50"}, listener->events);
    // 10 hours and 70 minutes carry over to 11:10.
    clock->SetGameTime(1070);
    clock->AdvanceGameTime(0);
    EXPECT_EQ(1110, clock->GameTime());
    EXPECT_EQ(0, clock->Day()) << "the day count restarts from the set time";
}

TEST_F(DayClock, ShortTickNeitherRaisesNorChecksSchedules)
{
    ScheduledLamp lamp;
    lamp.windows = {{0, 100}};
    clock->Register(&lamp);
    // 0.1 real seconds are 24 game seconds, less than the minute needed before anything is raised
    // or checked.
    clock->Tick(0.1f);
    EXPECT_TRUE(lamp.calls.empty());
    EXPECT_TRUE(listener->events.empty());
}

TEST_F(DayClock, WindowsExcludeTheirBoundsAndElementsSwitchOnce)
{
    ScheduledLamp lamp, dark;
    lamp.windows = {{800, 1700}};
    clock->Register(&lamp);
    // Registering the same element again adds nothing, so the count below is 2, not 3.
    clock->Register(&lamp);
    clock->Register(&dark);
    EXPECT_EQ(2u, clock->ScheduledCount());
    struct Step {
        int time;
        bool on;
    };
    // Both bounds are outside: 800 is still off and 801 on, 1659 on and 1700 off again.
    for (const Step s : {Step{759, false}, Step{800, false}, Step{801, true}, Step{1200, true}, Step{1659, true},
                         Step{1700, false}, Step{1701, false}}) {
        clock->SetGameTime(s.time);
        clock->AdvanceGameTime(0);
        EXPECT_EQ(s.on, lamp.on) << s.time;
    }
    // Seven advances give two calls, because an element is told only when its state has to change.
    EXPECT_EQ((std::vector<std::string>{"start 801", "finish 1700"}), lamp.calls);
    EXPECT_TRUE(dark.calls.empty()) << "no windows: never inside";
    clock->Unregister(&lamp);
    EXPECT_EQ(1u, clock->ScheduledCount());
}

TEST_F(DayClock, DestroyedElementsLeaveTheList)
{
    auto* lamp = platform::engine::GameObject::Create("Lamp")->AddComponent<StreetLamp>();
    lamp->windows = {{0, 2000}};
    ScheduledLamp plain;
    clock->Register(lamp);
    clock->Register(&plain);
    platform::engine::Destroy(lamp->gameObject());
    // The frame between Destroy and the next advance lets the engine remove the object; the clock
    // then drops the lamp and keeps the plain element, which belongs to no object.
    app->Step(0.125f);
    clock->AdvanceGameTime(1);
    EXPECT_EQ(1u, clock->ScheduledCount());
}

TEST_F(DayClock, CyclePositionFollowsTheDay)
{
    // Noon is 720 of 1440 minutes, so 0.5. 23:59 gives 1439/1440, just below 1, and the next
    // minute wraps to 0 rather than reaching 1.
    clock->SetGameTime(1200);
    clock->AdvanceGameTime(0);
    EXPECT_FLOAT_EQ(0.5f, Cycle());
    clock->SetGameTime(2359);
    clock->AdvanceGameTime(0);
    EXPECT_LT(Cycle(), 1.0f);
    clock->AdvanceGameTime(1);
    EXPECT_FLOAT_EQ(0.0f, Cycle());
}

TEST_F(DayClock, ReadableTimeFollowsTheCountry)
{
    struct Case {
        const char* country; // null: no lookup data yet
        int time;
        const char* text;
    };
    // Only countries in the settings list get AM/PM; another country or a missing lookup gets 24
    // hours.
    for (const Case c : {Case{"US", 0, "12:00 AM"}, Case{"ES", 0, "00:00"}, Case{nullptr, 905, "09:05"},
                         Case{"PH", 1305, "01:05 PM"}, Case{"ND", 1305, "13:05"}}) {
        if (c.country) {
            geo->data = std::make_unique<server::GeoIpResult>();
            geo->data->geoplugin_countryCode = c.country;
        } else {
            geo->data.reset();
        }
        EXPECT_EQ(c.text, clock->ToReadableGameTime(c.time)) << (c.country ? c.country : "none") << " " << c.time;
    }
}

TEST_F(DayClock, NonPositiveHourLengthFallsBackWithAnError)
{
    // SetUp is not repeated as a whole, since it would fill the country list that must stay unset
    // here. The clock reports the bad value and uses 15 seconds per hour instead, which gives the
    // factor 3600 / 15 = 240.
    TearDown();
    settings = std::make_shared<TimeService::Settings>();
    settings->realSecondsForGameHour = 0;
    platform::engine::ApplicationOptions options;
    options.consoleLog = false;
    app = std::make_unique<platform::engine::Application>(options);
    Bind();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "realSecondsForGameHour"));
    EXPECT_FLOAT_EQ(240.0f, clock->RealTimeToGameTimeFactor());
    EXPECT_FLOAT_EQ(15.0f, clock->ConvertUnifiedDurationToRealSeconds(100));
    EXPECT_EQ("00:00", clock->ToReadableGameTime(0)) << "an unset list reads as empty";
}

TEST_F(DayClock, RealDurationConversions)
{
    struct Case {
        float realSeconds;
        int unified;
        int days, hours, minutes;
    };
    // 400 real seconds are 96000 game seconds or 1600 minutes: 1 day, 2 hours and 40 minutes,
    // written 2640 because a duration does not wrap at 24 hours. 0.2 seconds are 48 game seconds
    // and are cut to 0.
    for (const Case c : {Case{0.25f, 1, 0, 0, 1}, Case{15.0f, 100, 0, 1, 0}, Case{360.0f, 2400, 1, 0, 0},
                         Case{400.0f, 2640, 1, 2, 40}, Case{0.2f, 0, 0, 0, 0}}) {
        EXPECT_EQ(c.unified, clock->ConvertFromRealDurationToUnifiedDuration(c.realSeconds)) << c.realSeconds;
        const auto parts = clock->ConvertFromRealDurationToSeparateUnits(c.realSeconds);
        EXPECT_EQ(c.days, parts.days) << c.realSeconds;
        EXPECT_EQ(c.hours, parts.hours) << c.realSeconds;
        EXPECT_EQ(c.minutes, parts.minutes) << c.realSeconds;
    }
    // 130 is 1 hour 30, so 90 minutes at 0.25 seconds each.
    EXPECT_FLOAT_EQ(22.5f, clock->ConvertUnifiedDurationToRealSeconds(130));
}

TEST(DayClockArithmetic, UnifiedTimeArithmetic)
{
    struct Case {
        const char* what;
        int got, expected;
    };
    // The arithmetic carries at 60 minutes, so 09:30 to 10:45 is 115. Times wrap at midnight and
    // durations do not: 23:50 plus 30 minutes is 20 as a time and 2420 as a duration. A
    // subtraction that would go below zero gives 0. ConvertFromUnifiedTime only splits the digits,
    // so 1070 gives minute 70, with no carry.
    for (const Case c : {
             Case{"CalculateDuration(2300, 100)", TimeService::CalculateDuration(2300, 100), 200},
             Case{"CalculateDuration(930, 1045)", TimeService::CalculateDuration(930, 1045), 115},
             Case{"AddUnifiedDurationToTime(2350, 30)", TimeService::AddUnifiedDurationToTime(2350, 30), 20},
             Case{"AddDurationToDuration(2350, 30)", TimeService::AddDurationToDuration(2350, 30), 2420},
             Case{"SubstractDurationToDuration(130, 45)", TimeService::SubstractDurationToDuration(130, 45), 45},
             Case{"SubstractDurationToDuration(45, 130)", TimeService::SubstractDurationToDuration(45, 130), 0},
             Case{"SubstractDurationToDuration(245, 130)", TimeService::SubstractDurationToDuration(245, 130), 115},
             Case{"ConvertToUnifiedTime(25, 10)", TimeService::ConvertToUnifiedTime(25, 10), 110},
             Case{"ConvertToUnifiedDuration(25, 10)", TimeService::ConvertToUnifiedDuration(25, 10), 2510},
             Case{"ConvertToDays(172799)", TimeService::ConvertToDays(172799), 1},
             Case{"ConvertFromUnifiedTime(1070).hour", TimeService::ConvertFromUnifiedTime(1070).hour, 10},
             Case{"ConvertFromUnifiedTime(1070).minute", TimeService::ConvertFromUnifiedTime(1070).minute, 70},
         })
        EXPECT_EQ(c.expected, c.got) << c.what;
}

TEST(DayClockArithmetic, TextForms)
{
    struct Case {
        std::string got;
        const char* expected;
    };
    // Hours 0 and 12 both show as 12, and only the suffix tells them apart; from 1300 on, 12 is
    // taken off.
    for (const Case& c : {Case{TimeService::ToReadable24HoursFormat(905), "09:05"},
                          Case{TimeService::ToReadable24HoursFormat(2359), "23:59"},
                          Case{TimeService::ToReadableAMPMFormat(30), "12:30 AM"},
                          Case{TimeService::ToReadableAMPMFormat(1205), "12:05 PM"},
                          Case{TimeService::ToReadableAMPMFormat(1300), "01:00 PM"},
                          Case{TimeService::ToReadableAMPMFormat(1159), "11:59 AM"},
                          Case{TimeService::HourToAMPM(18), "06 PM"}})
        EXPECT_EQ(c.expected, c.got);
    // The outer parentheses keep the macro from splitting its argument at the comma inside the
    // braces. A finish equal to the start is refused.
    EXPECT_TRUE((TimeSchedule{800, 1700}.ValidateFinishTime(1700)));
    EXPECT_FALSE((TimeSchedule{800, 1700}.ValidateFinishTime(800)));
}

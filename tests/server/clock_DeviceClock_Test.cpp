/*
 * Checks server::DeviceClock from two sides: its UTC offset has to follow the process time zone,
 * which ZoneScope swaps through TZ and restores, and its current time has to follow the running
 * Application's clock, fixed and then advanced by hand.
 */
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "server/login/DeviceClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

namespace {

using namespace std::chrono_literals;

// Sets the process time zone for one test and puts the old one back.
class ZoneScope {
public:
    explicit ZoneScope(const char* zone)
    {
        // Copied into a string because setenv may invalidate the pointer from getenv. An unset TZ
        // leaves _old empty, so the destructor unsets it again.
        if (const char* old = std::getenv("TZ")) _old = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneScope()
    {
        if (_old) {
            setenv("TZ", _old->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    ZoneScope(const ZoneScope&) = delete;
    ZoneScope& operator=(const ZoneScope&) = delete;

private:
    std::optional<std::string> _old;
};

TEST(DeviceClock, OffsetIsTheMachineZoneAtTheInstant)
{
    const auto instant = std::chrono::system_clock::time_point(std::chrono::seconds(1'700'000'000));
    server::DeviceClock clock;
    {
        // POSIX zone strings count westward, so -5:30 means 5 h 30 min ahead of UTC. With no
        // daylight rule the offset is the same at every instant.
        ZoneScope zone("<+0530>-5:30");
        EXPECT_EQ(clock.UtcOffsetAt(instant), 5h + 30min);
    }
    {
        ZoneScope zone("<-0330>3:30");
        EXPECT_EQ(clock.UtcOffsetAt(instant), -(3h + 30min));
    }
}

TEST(DeviceClock, UtcFollowsTheRunningApplicationsClock)
{
    const auto data = std::filesystem::temp_directory_path() / "clock_device_clock_app";
    platform::engine::ApplicationOptions options;
    options.consoleLog = false;
    options.dataFolder = data.string();
    {
        platform::engine::Application app(options);
        const auto fixed = std::chrono::system_clock::time_point(std::chrono::seconds(1'234'567'890));
        app.GetTime().SetFixedClock(fixed);
        server::DeviceClock clock;
        EXPECT_EQ(clock.UtcNow(), fixed);
        // A second read has to show the step, so a value cached by the first UtcNow would fail.
        app.GetTime().AdvanceFixedClock(90s);
        EXPECT_EQ(clock.UtcNow(), fixed + 90s);
    }
    std::filesystem::remove_all(data);
}

}  // namespace

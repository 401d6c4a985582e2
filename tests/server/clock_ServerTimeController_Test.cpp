/*
 * Runs ServerTimeController against a device clock moved by hand, with one table row per case.
 * Each test binds the bus and the clock in a container, lets the installer add the controller,
 * optionally sets the login reference, then moves the clock and ticks the container. Afterwards it
 * compares the server time, the second events collected from the bus and the hour difference with
 * the row. Event pace comes from the frame deltas, while the time in an event comes from the
 * clock, so a row can vary the two separately.
 */
#include "kernel/messaging/MessageBus.h"
#include "kernel/messaging/MessageBusController.h"
#include "platform/di/Container.h"
#include "platform/engine/Log.h"
#include "server/calls/IHoursDifferenceSource.h"
#include "server/login/FakeDeviceClock.h"
#include "server/login/ServerTimeController.h"
#include "server/login/ServerTimeControllerInstaller.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;

constexpr std::int32_t kDevice = 1'700'000'000;  // device Unix seconds when a case starts
constexpr std::int32_t kServer = 1'800'000'000;  // the server time handed over at login

// The defaults describe a case where nothing happens. An empty serverSeconds or hours skips that
// check, but events is always compared, so a row that leaves it empty demands that no event was
// sent.
struct ClockCase {
    const char* name = "";
    std::chrono::seconds utcOffset = 0s;
    bool advanceOnEveryRead = false;
    bool login = false;                    // set the reference to kServer at device time kDevice
    std::chrono::seconds movedAfterLogin = 0s;
    std::vector<float> frames{};           // frame deltas given to the container's tick
    std::chrono::seconds clockStepPerFrame = 0s;
    std::optional<std::int32_t> serverSeconds{};  // GetServerTimestamp, Time and GetServerTime after the steps
    std::vector<std::pair<int, std::int32_t>> events{};  // (1-based frame, Time) of each second event
    std::optional<std::int32_t> hours{};
};

// GoogleTest finds this by argument lookup and prints the case name in failures instead of the raw
// bytes of the struct.
void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.name; }

class ServerClock : public ::testing::TestWithParam<ClockCase> {
protected:
    void SetUp() override { platform::engine::Log::SetConsoleEnabled(false); }
};

TEST_P(ServerClock, AnswersAndPublishesFromTheDeviceClock)
{
    const ClockCase& c = GetParam();
    auto clock = std::make_shared<server::FakeDeviceClock>(
        std::chrono::system_clock::time_point(std::chrono::seconds(kDevice)), c.utcOffset);
    auto bus = std::make_shared<kernel::MessageBusController>(std::make_shared<kernel::MessageBus>());

    auto container = platform::di::Container::Create();
    container->Bind<kernel::IMessageBusGlobalSubscriber>().FromInstance(
        std::static_pointer_cast<kernel::IMessageBusGlobalSubscriber>(bus));
    container->Bind<server::IDeviceClock>().FromInstance(std::static_pointer_cast<server::IDeviceClock>(clock));
    server::ServerTimeControllerInstaller::Install(*container);
    ASSERT_TRUE(container->Build());

    auto controller = container->Resolve<server::ServerTimeController>();
    // The interface and the class must resolve to one object; a second controller would not know
    // the reference time set at login.
    ASSERT_EQ(container->Resolve<server::IHoursDifferenceSource>().get(),
              static_cast<server::IHoursDifferenceSource*>(controller.get()));

    std::vector<std::pair<int, std::int32_t>> events;
    int frame = 0;
    // Subscribed before the first tick. The handler reads frame when the event arrives, which
    // pairs each event with the frame that sent it.
    bus->SubscribeToGlobalBus<server::ServerTimeController::SecondElapsedEvent>(
        kernel::MessageHandler::Lambda<server::SecondElapsedEvent>(
            [&](server::SecondElapsedEvent& e) { events.emplace_back(frame, e.Time); }));

    // The reference is taken while the device still shows kDevice, so a later move counts as time
    // since login.
    if (c.login) controller->SetServerReferenceTime(kServer);
    clock->Advance(c.movedAfterLogin);
    for (float dt : c.frames) {
        ++frame;
        // The clock moves before the tick, so an event sent in frame 5 with one-second steps
        // already carries kServer + 5.
        clock->Advance(c.clockStepPerFrame);
        container->Tick(dt);
    }
    if (c.advanceOnEveryRead) clock->SetAdvanceOnRead(1s);

    if (c.serverSeconds) {
        EXPECT_EQ(controller->GetServerTimestamp(), *c.serverSeconds);
        EXPECT_EQ(controller->Time(), *c.serverSeconds);
        EXPECT_EQ(controller->GetServerTime(), std::chrono::sys_seconds(std::chrono::seconds(*c.serverSeconds)));
    }
    EXPECT_EQ(events, c.events);
    if (c.hours) {
        EXPECT_EQ(controller->GetHoursDifferenceWithServer(), *c.hours);
    }
    container->Dispose();
}

std::vector<ClockCase> Cases()
{
    std::vector<ClockCase> cases;
    {
        ClockCase c;
        c.name = "BeforeLoginTheDeviceSeconds";
        c.movedAfterLogin = 42s;
        c.serverSeconds = kDevice + 42;
        cases.push_back(c);
    }
    {
        ClockCase c;
        c.name = "NinetySecondsAfterLogin";
        c.login = true;
        c.movedAfterLogin = 90s;
        // Reference plus elapsed device time: 1'800'000'000 + 90.
        c.serverSeconds = kServer + 90;
        cases.push_back(c);
    }
    {
        ClockCase c;
        c.name = "DeviceClockMovedForwardAnHour";
        c.login = true;
        c.movedAfterLogin = 1h;
        c.serverSeconds = kServer + 3600;
        cases.push_back(c);
    }
    {
        // Four frames gather a second, the fifth sends it; the time comes from the clock, not the frames.
        ClockCase c;
        c.name = "QuarterSecondFramesEveryFifthFrame";
        c.login = true;
        c.frames = std::vector<float>(15, 0.25f);
        c.clockStepPerFrame = 1s;
        // The sending frame's own 0.25 does not count toward the next second; if it did, the
        // second event would come in frame 9, not 10.
        c.events = {{5, kServer + 5}, {10, kServer + 10}, {15, kServer + 15}};
        c.serverSeconds = kServer + 15;
        cases.push_back(c);
    }
    {
        ClockCase c;
        c.name = "OneLongFrameWorkedOffOnePerFrame";
        c.login = true;
        c.frames = {3.5f, 0.01f, 0.01f, 0.01f, 0.01f, 0.01f};
        // From 3.5 seconds three whole ones are sent, one per frame from the second on, and the
        // half left over sends nothing. The clock stands still, so each event carries kServer.
        c.events = {{2, kServer}, {3, kServer}, {4, kServer}};
        cases.push_back(c);
    }
    {
        ClockCase c;
        c.name = "PlusFiveThirtyIsFive";
        c.utcOffset = 5h + 30min;
        c.hours = 5;
        cases.push_back(c);
    }
    {
        ClockCase c;
        c.name = "MinusThreeThirtyIsMinusThree";
        c.utcOffset = -(3h + 30min);
        // Minutes are cut toward zero: -3.5 hours gives -3, where rounding down would give -4.
        c.hours = -3;
        cases.push_back(c);
    }
    {
        // A clock that ticks between two reads must not turn one hour into 0:59:59.
        ClockCase c;
        c.name = "PlusOneHourWithAClockAdvancingOnEveryRead";
        c.utcOffset = 1h;
        // Two separate reads would lie a second apart and leave 3599 seconds, which cuts to 0
        // hours.
        c.advanceOnEveryRead = true;
        c.hours = 1;
        cases.push_back(c);
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, ServerClock, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<ClockCase>& info) { return std::string(info.param.name); });

}  // namespace

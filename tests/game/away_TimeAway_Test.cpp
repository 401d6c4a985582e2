// The time away: how long, up to which limit, the closed-form simulation's passes and the day clock,
// the drive of a vehicle, and the welcome-back result paid once.

#include "scn_Fakes.h"

#include "game/away/AwayGameInstaller.h"
#include "game/away/AwaySettings.h"
#include "game/away/AwaySimulators.h"
#include "game/away/AwayTimeService.h"
#include "game/currencies/IMoneyPerSecondService.h"
#include "game/dangers/DangerPorts.h"
#include "game/globals/IGlobalsService.h"
#include "game/resources/ResourceContainerTansferService.h"
#include "game/save/GamePersistentModel.h"
#include "kernel/time/IServerTimeService.h"
#include "kernel/time/TimeService.h"
#include "meta/tutorials/DefaultTutorialProgressService.h"
#include "meta/VideoProfitsService.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/LogCapture.h"
#include "ui/welcomeback/WelcomeBackMenuController.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using scntest::Journal;
using scntest::Note;

// The time away is this number of seconds less the timestamp in the saved model. Both are signed,
// so a clock set behind the save gives a negative time.
struct ServerClock final : kernel::IServerTimeService {
    std::int32_t now = 0;
    std::int32_t ServerTimeStamp() const override { return now; }
};
// Each clock event leaves a line in the journal. The two video tests compare the whole journal, so
// an event raised while SimulateGame moves the day clock would make them fail.
struct NoTimeEvents final : kernel::ITimeEventsListener {
    void OnGameMinuteElapsed(int) override { Note("clock.minute"); }
    void OnGameHourElapsed(int) override { Note("clock.hour"); }
    void OnGameDayElapsed(int) override { Note("clock.day"); }
};
struct OfflineManagers final : game::managers::ManagersService {
    float offline = 0;
    float GetUnlockedManagerBonusByType(const std::string& type) const override { return type == "Offline" ? offline : 0; }
};
// The rate is 2 while the video timer runs and 1 after it, so the income tells which pass ran when.
struct Rate final : game::currencies::IMoneyPerSecondService {
    // Must be the same object that VideoTicks runs down; with one of its own, the second Refresh
    // would still see the full timer and keep the rate at 2.
    std::shared_ptr<meta::VideoProfitsService> video;
    double rate = 0;
    double MoneyPerSecond() const override { return rate; }
    double TotalMoneyPerSecondGenerated() const override { return rate; }
    double TotalMoneyPerSecondConsumed() const override { return 0; }
    // Reads the timer at the moment of the call, so its place before or after the tick decides the
    // rate. std::to_string writes a float with six decimals, which is why the journal lines read
    // 100.000000 and 0.000000.
    void Refresh() override
    {
        rate = video->GetProfitsBonus() > 0 ? 2.0 : 1.0;
        Note("moneyPerSecond.Refresh " + std::to_string(video->GetProfitsRemainingTime()));
    }
    void OnSecondElapsed() override {}
};
struct VideoTicks final : meta::video::Primary::IVideoService {
    std::shared_ptr<meta::VideoProfitsService> video;
    std::int32_t TotalVideosWatched() const override { return 0; }
    bool HasVideo() override { return false; }
    void Initialize() override {}
    void Dispose() override {}
    void WatchVideo(const std::string&, std::shared_ptr<meta::video::Primary::IVideoEventsListener>) override {}
    void Tick(float seconds) override
    {
        Note("video.Tick " + std::to_string(static_cast<int>(seconds)));
        video->Tick(seconds);
    }
};
struct NoDangers final : game::IDangerDataProvider {
    void Initialize() override {}
    void Dispose() override {}
    int32_t GetMaxFiresOnDistrict(int32_t, int32_t) override { return 0; }
    float GetTimeBetweenDisasters(int32_t, int32_t) override { return 0; }
    float GetTimeBetweenFires(int32_t, int32_t) override { return 0; }
    float GetFireAmount(int32_t, int32_t) override { return 0; }
    float GetDisasterFireMultiplier(int32_t, int32_t) override { return 0; }
    int32_t GetDecoPeople(int32_t, int32_t) override { return 0; }
    int32_t GetDecoCars(int32_t, int32_t) override { return 0; }
};
struct Balance final : game::IGlobalsService {
    // Tests write here after the container is built, and each call looks the key up anew. An
    // absent key reads 0.0 rather than failing.
    std::map<std::string, double> values;
    double GetFloat(const std::string& key) const override
    {
        auto it = values.find(key);
        return it == values.end() ? 0.0 : it->second;
    }
    std::optional<std::string> GetString(const std::string&) const override { return std::nullopt; }
};

// Builds a container around the away services with fakes at its edges. The fakes a test has to
// steer are members as well as bindings, so a value set after SetUp reaches the code under test
// through the shared object.
class TimeAway : public ::testing::Test {
protected:
    platform::engine::LogCapture log;
    std::unique_ptr<platform::engine::Application> app;
    std::shared_ptr<platform::di::Container> c = platform::di::Container::Create();
    std::shared_ptr<ServerClock> server = std::make_shared<ServerClock>();
    std::shared_ptr<kernel::TimeService> time = std::make_shared<kernel::TimeService>();
    std::shared_ptr<scntest::SaveRecorder> save = std::make_shared<scntest::SaveRecorder>();
    std::shared_ptr<game::AwaySettings> settings = std::make_shared<game::AwaySettings>();
    std::shared_ptr<OfflineManagers> managers = std::make_shared<OfflineManagers>();
    std::shared_ptr<meta::VideoProfitsService> video = std::make_shared<meta::VideoProfitsService>();
    std::shared_ptr<Balance> balance = std::make_shared<Balance>();
    std::shared_ptr<game::GamePersistentModel> model = std::make_shared<game::GamePersistentModel>();

    void SetUp() override
    {
        platform::engine::ApplicationOptions options;
        options.consoleLog = false;
        app = std::make_unique<platform::engine::Application>(options);
        auto hour = std::make_shared<kernel::TimeService::Settings>();
        hour->realSecondsForGameHour = 15;
        time->Construct(hour, server, std::make_shared<NoTimeEvents>(), nullptr);
        save->model = model;
        settings->minimunSecondsToSimulate = 60;
        settings->baseOfflineTimeLimit = 3600;
        auto rate = std::make_shared<Rate>();
        rate->video = video;
        auto ticks = std::make_shared<VideoTicks>();
        ticks->video = video;

        c->Bind<kernel::ITimeService>().FromInstance(std::static_pointer_cast<kernel::ITimeService>(time));
        c->Bind<kernel::ISaveService>().FromInstance(std::static_pointer_cast<kernel::ISaveService>(save));
        c->Bind<game::AwaySettings>().FromInstance(settings);
        c->Bind<game::managers::ManagersService>().FromInstance(
            std::static_pointer_cast<game::managers::ManagersService>(managers));
        c->Bind<meta::video::Secondary::IVideoProfitsService>().FromInstance(std::static_pointer_cast<meta::video::Secondary::IVideoProfitsService>(video));
        c->Bind<meta::video::Primary::IVideoService>().FromInstance(std::static_pointer_cast<meta::video::Primary::IVideoService>(ticks));
        c->Bind<game::currencies::IMoneyPerSecondService>().FromInstance(
            std::static_pointer_cast<game::currencies::IMoneyPerSecondService>(rate));
        c->Bind<game::districts::IDistrictsSystem>().FromInstance(std::make_shared<scntest::DistrictsFake>());
        c->Bind<game::IDangerDataProvider>().FromInstance(std::static_pointer_cast<game::IDangerDataProvider>(std::make_shared<NoDangers>()));
        c->Bind<game::resources::ResourceContainerTansferService>().FromInstance(
            std::make_shared<game::resources::ResourceContainerTansferService>());
        c->Bind<scene::IUnitSystem>().FromInstance(std::make_shared<scntest::Units>());
        c->Bind<meta::statistics::Primary::IStatisticsSystem>().FromInstance(std::make_shared<scntest::Statistics>());
        c->Bind<game::generators::IGeneratorsSystem>().FromInstance(std::make_shared<scntest::Generators>());
        c->Bind<meta::tutorials::Secondary::ITutorialProgressService>().To<meta::tutorials::DefaultTutorialProgressService>().AsSingle();
        c->Bind<game::IGlobalsService>().FromInstance(std::static_pointer_cast<game::IGlobalsService>(balance));
        c->Bind<game::currencies::ICurrenciesService>().FromInstance(std::make_shared<scntest::Currencies>());
        c->Bind<ui::WelcomeBackMenuController>().AsSingle();
        // The installer brings the services under test, and Build follows once all bindings are
        // in. If it fails, the fatal assertion in SetUp keeps the test body from running on a
        // half-made container.
        c->Install<game::AwayGameInstaller>();
        ASSERT_TRUE(c->Build());
        // Journal lines left by an earlier test or by the build would break the exact comparisons,
        // so each test starts with none.
        Journal().clear();
    }
    void TearDown() override { app.reset(); }
};

struct AwayCase {
    const char* name;
    std::int32_t saved, now;
    float offlineBonus;
    std::int32_t limit, limited, real;
};
class TimeAwayMeasured : public TimeAway, public ::testing::WithParamInterface<AwayCase> {};

// The limited time is the smaller of the limit and the clock difference. With a save at 1000000
// and a clock at 1010000 the real time is 10000 and the limited time 7200. There is no lower
// bound: a clock 1000 s behind the save gives -1000 for both.
TEST_P(TimeAwayMeasured, IsTheServerClockSinceTheSaveUpToTheLimit)
{
    const auto& p = GetParam();
    model->timestamp = p.saved;
    server->now = p.now;
    managers->offline = p.offlineBonus;
    auto away = c->Resolve<game::IAwayService>();
    EXPECT_EQ(away->CalculateTimeAwayLimit(), p.limit);
    EXPECT_EQ(away->CalculateLimitedTimeAway(), p.limited);
    EXPECT_EQ(away->CalculateRealTimeAway(), p.real);
    // Only the limited time is passed in, yet the result must report the real one: 7200 goes in
    // and 10000 comes out in the case beyond the limit. The negative case stays below 60 and is
    // not simulated.
    if (p.limited >= 60) {
        EXPECT_EQ(away->SimulateGame(p.limited)->GameTimeElapsed(), p.real);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TimeAwayMeasured,
    ::testing::Values(AwayCase{"WithinTheManagersLimit", 1000000, 1007200, 1.5f, 7200, 7200, 7200},
                      AwayCase{"BeyondTheLimit", 1000000, 1010000, 1.5f, 7200, 7200, 10000},
                      AwayCase{"NoManagers", 1000000, 1000375, 0.0f, 3600, 375, 375},
                      AwayCase{"ClockBehindTheSave", 1000000, 999000, 0.0f, 3600, -1000, -1000}),
    [](const auto& info) { return std::string(info.param.name); });

// Follows one simulation across the end of the video timer through the journal: rate, tick, rate.
// Refresh has to run before the tick to catch the doubled rate, and again after it for the
// remainder.
TEST_F(TimeAway, TheVideoTimerSplitsThePassesAndTheRateIsWorkedOutOnBothSides)
{
    model->timestamp = 1000;
    server->now = 1600;
    video->Load({100.0f});
    auto result = c->Resolve<game::IAwayService>()->SimulateGame(600);
    // 100 s at the doubled rate, the timer run down by the whole 600 s, then 500 s at the plain rate.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"moneyPerSecond.Refresh 100.000000", "video.Tick 600",
                                                   "moneyPerSecond.Refresh 0.000000"}));
    // 200 + 500 = 700. Paying all 600 s at the first rate would give 1200 and at the second 600,
    // so either mistake shows.
    EXPECT_DOUBLE_EQ(result->MoneyGenerated(), 2.0 * 100 + 1.0 * 500);
    EXPECT_DOUBLE_EQ(result->MoneySpent(), 0.0);
    EXPECT_FLOAT_EQ(video->GetProfitsRemainingTime(), 0.0f);
}

// With an empty timer the first part is 0 s long but Refresh is still called for it, so the
// journal keeps its three lines. All 500 s are paid at the rate of 1.
TEST_F(TimeAway, WithoutVideoTimeTheFirstPassesRunForNothing)
{
    auto result = c->Resolve<game::IAwayService>()->SimulateGame(500);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"moneyPerSecond.Refresh 0.000000", "video.Tick 500",
                                                   "moneyPerSecond.Refresh 0.000000"}));
    EXPECT_DOUBLE_EQ(result->MoneyGenerated(), 500.0);
}

struct ClockCase {
    std::int32_t seconds;
    int before, after;
};
class TimeAwayClock : public TimeAway, public ::testing::WithParamInterface<ClockCase> {};

// One game hour counts 100 in the reading, so an hour after 1030 is 1130. Whole days leave it as
// it was: 360 s are 24 hours and 7200 s are 20 days. 375 s are 25 hours, of which one remains, and
// 0 becomes 100.
TEST_P(TimeAwayClock, MovesTheDayClockOnDroppingWholeDays)
{
    time->SetGameTime(GetParam().before);
    time->AdvanceGameTime(0);
    c->Resolve<game::IAwayService>()->SimulateGame(GetParam().seconds);
    EXPECT_EQ(time->GameTime(), GetParam().after);
}

// One game hour is 15 s: 360 s are a day (dropped), 375 s a day and an hour.
INSTANTIATE_TEST_SUITE_P(Cases, TimeAwayClock,
                         ::testing::Values(ClockCase{360, 0, 0}, ClockCase{375, 0, 100}, ClockCase{375, 1030, 1130},
                                           ClockCase{7200, 0, 0}));

struct TravelCase {
    float t, b, g, travel;
};
class VehicleTravel : public ::testing::TestWithParam<TravelCase> {};

// The expected values fit 2t - t * g / b, held at 0 or above: 40 - 20 = 20 for g equal to b, 40 -
// 40 = 0 at twice b, and at five times b the sum would be -60 but must read 0. With b at 0 the
// result is 2t for both values of g.
TEST_P(VehicleTravel, IsShortenedByTheSpeedUpgradesButNeverBelowNothing)
{
    EXPECT_FLOAT_EQ(game::AwayVehicleTimes::TravelTime(GetParam().t, GetParam().b, GetParam().g), GetParam().travel);
}

INSTANTIATE_TEST_SUITE_P(Cases, VehicleTravel,
                         ::testing::Values(TravelCase{20, 0.05f, 0.0f, 40}, TravelCase{20, 0.05f, 0.05f, 20},
                                           TravelCase{20, 0.05f, 0.1f, 0}, TravelCase{20, 0.05f, 0.25f, 0},
                                           // No speed upgrade for the vehicle: no division by 0.
                                           TravelCase{20, 0.0f, 0.0f, 40}, TravelCase{20, 0.0f, 0.1f, 40}));

// Halves go to the even neighbour, so 20.5 gives 20 while 21.5 gives 22; rounding halves up would
// fail on the first pair. 20.4 and 20.6 go to the nearest number.
TEST_F(TimeAway, TheAverageDriveIsTheBalanceValueRoundedHalfToEven)
{
    auto provider = c->Resolve<game::IAvgVehicleTravelTimeProvider>();
    for (auto [value, rounded] : std::vector<std::pair<double, int>>{{20.5, 20}, {21.5, 22}, {20.4, 20}, {20.6, 21}}) {
        // The provider was resolved before the value is set, so it has to read the balance on each
        // call; a value kept from its construction would fail here.
        balance->values["SIMULATION_TRAVEL_TIME"] = value;
        EXPECT_EQ(provider->GetAverageVehicleTravelTime(), rounded) << value;
    }
}

struct VideoLoadCase {
    float saved, loaded;
    bool logged;
};
class VideoTimerLoad : public ::testing::TestWithParam<VideoLoadCase> {};

// Six hours are 21600 s. A save of 30000 comes down to that and -5 goes up to 0, each with a log
// line; 0 and 21600 are inside the range and stay as they are without one.
TEST_P(VideoTimerLoad, IsClampedToSixHours)
{
    platform::engine::LogCapture log;
    meta::VideoProfitsService video;
    video.Load({GetParam().saved});
    EXPECT_FLOAT_EQ(video.GetProfitsRemainingTime(), GetParam().loaded);
    EXPECT_EQ(log.Contains("#Video# The saved video income time"), GetParam().logged);
    EXPECT_FLOAT_EQ(video.GetProfitsBonus(), GetParam().loaded > 0 ? 1.0f : 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, VideoTimerLoad,
                         ::testing::Values(VideoLoadCase{100, 100, false}, VideoLoadCase{0, 0, false},
                                           VideoLoadCase{-5, 0, true}, VideoLoadCase{30000, 21600, true},
                                           VideoLoadCase{21600, 21600, false}));

// ---- paying the result ----

TEST_F(TimeAway, AStoredResultIsPaidAtMostOnce)
{
    // Both come from the same container, so the applier looked at here is the one the menu pays
    // through, and LastResult shows what it paid.
    auto welcome = c->Resolve<ui::WelcomeBackMenuController>();
    auto applier = c->Resolve<game::AwayApplierService>();
    auto result = std::make_shared<game::AwaySimulationResult>();
    result->SetMoneyGenerated(750);
    // 3.75 fires must show as 3: the fraction is dropped, where rounding would give 4.
    result->AddAmountDelta("FIRES_EXTINGUISED", 3.75);
    welcome->SetData(result);
    EXPECT_DOUBLE_EQ(welcome->Income(), 750);
    EXPECT_EQ(welcome->FiresPutOut(), 3);
    welcome->ApplyResult();
    EXPECT_EQ(applier->LastResult(), result);
    EXPECT_FALSE(welcome->HasResult());
    // A re-entry that finds nothing to show pays nothing again.
    auto other = std::make_shared<game::AwaySimulationResult>();
    // The second result serves as a marker. If the next ApplyResult paid the stored one again,
    // LastResult would no longer return the marker.
    applier->Apply(0, other);
    welcome->ApplyResult();
    EXPECT_EQ(applier->LastResult(), other);
}

} // namespace

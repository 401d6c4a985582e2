// A season's end read through a logged-in client's server clock: the client learns the server's time at
// login and runs it on from its own clock, so the week ends when the server's Sunday does.
#include "tests/coresystems/players_Support.h"

#include "coresystems/seasons/SeasonSystem.h"
#include "server/gamedata/Season.h"
#include "server/gamedata/warehouses/SeasonsWarehouse.h"

#include <chrono>

namespace {

using namespace std::chrono;


std::int64_t Utc(int y, unsigned m, unsigned d, int hh = 0, int mm = 0, int ss = 0)
{
    return sys_seconds(sys_days(year(y) / month(m) / day(d))).time_since_epoch().count() + hh * 3600 + mm * 60 + ss;
}

TEST(SeasonScenario, AWeeklySeasonRunsToTheServersSundayMidnight)
{
    // Logged in at noon of Sunday 8 March 2026 on the server's clock, with the device's an hour ahead.
    constexpr std::int64_t kAhead = 3600;
    playerstest::World world(playerstest::kFixture, Utc(2026, 3, 8, 12) + kAhead);
    world.server->server->SetClock([] { return playerstest::g_now.load() - kAhead; });
    auto player = world.Player("a", "al", 3);
    auto time = player->container->Resolve<server::ServerTimeController>();
    ASSERT_EQ(time->ServerReferenceTime(), Utc(2026, 3, 8, 12)) << "the login set the server's time";

    auto seasons = std::make_shared<server::gamedata::SeasonsWarehouse>();
    auto record = std::make_shared<server::gamedata::SeasonStaticModel>();
    record->id = "week";
    record->start = "WEEKLY";
    auto season = std::make_shared<server::gamedata::Season>();
    season->AssociateWith(record);
    seasons->Register("week", season);
    coresystems::SeasonSystem system;
    system.Inject(*player->container);
    system.SetServices(seasons, nullptr, {});

    world.At(Utc(2026, 3, 8, 23, 59, 59) + kAhead);
    EXPECT_EQ(system.CalculateSecondsRemaining("week"), 1);
    EXPECT_FALSE(system.HasFinished("week"));
    // A second later the server's clock is in the next week, which the season runs in from its start.
    world.At(Utc(2026, 3, 9) + kAhead);
    EXPECT_EQ(system.CalculateSecondsElapsed("week", false), 0);
    EXPECT_EQ(system.CalculateSecondsRemaining("week"), 7 * 86400);
}

} // namespace

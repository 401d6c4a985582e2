// Season periods and rewards: boundaries on the UTC calendar, the pre-season, and reward selection by elo,
// position and percentile.
#include "coresystems/seasons/SeasonSystem.h"

#include "platform/di/Container.h"
#include "server/gamedata/Season.h"
#include "server/gamedata/SeasonReward.h"
#include "server/gamedata/ranking/IRankingController.h"
#include "server/gamedata/ranking/RankingModel.h"
#include "server/gamedata/warehouses/SeasonsWarehouse.h"
#include "server/login/IDeviceClock.h"
#include "server/login/ServerTimeController.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>

namespace {

using namespace coresystems;
using namespace server::gamedata;
using namespace std::chrono;

// Turns a UTC calendar time into seconds since the epoch: the midnight of the day plus the time
// within it, so an hour of 12 adds 43200. No time zone takes part, and the boundaries below can be
// compared exactly.
int64_t SeasonUtc(int y, unsigned m, unsigned d, int hh = 0, int mm = 0, int ss = 0)
{
    return sys_seconds(sys_days(year(y) / month(m) / day(d))).time_since_epoch().count() + hh * 3600 + mm * 60 + ss;
}

// Rankings held in memory and filled by hand. They never expire, and a refresh does nothing and
// calls neither callback, so a test must add its rows before it asks for a reward.
class FakeRankings final : public IRankingController {
public:
    std::shared_ptr<IRankingModel> GetRanking(const std::string& id) const override
    {
        // An unknown id gives null, which is how the tests below stand for a ranking that isn't
        // there.
        auto it = rankings.find(id);
        return it == rankings.end() ? nullptr : it->second;
    }
    bool IsRankingExpired(const std::string&) const override { return false; }
    void RefreshRanking(const std::string&, OnRefreshRanking, OnRefreshRanking) override {}
    // Rows of "u<index>" in order, scores as given.
    void Add(const std::string& id, std::vector<std::pair<std::string, int32_t>> rows)
    {
        // Rows are stored in the order given and never sorted by score, so a user's position is
        // the row's index plus one even where the scores disagree. Adding the same id again
        // replaces the ranking.
        auto model = std::make_shared<RankingModel>();
        for (auto& [user, score] : rows) {
            auto row = std::make_shared<RankingItemModel>();
            row->id_user = user;
            row->ranking_score = score;
            model->ranking.push_back(row);
        }
        rankings[id] = model;
    }
    std::map<std::string, std::shared_ptr<RankingModel>> rankings;
};

// Zero leaves a criterion unset. The specs below are brace-initialised by position, with percent
// before position, so swapping those two still compiles but tests a different rule.
struct RewardSpec {
    const char* id;
    int32_t percent, position, minElo, maxElo;
};

// A season system over a warehouse and rankings that the test fills, with a clock it can set. The
// system calls a lambda that reads `now` through `this`, so a new value counts from the next
// query, and the object must stay where it was built.
struct Seasons {
    std::shared_ptr<SeasonsWarehouse> warehouse = std::make_shared<SeasonsWarehouse>();
    std::shared_ptr<FakeRankings> rankings = std::make_shared<FakeRankings>();
    SeasonSystem system;
    int64_t now = SeasonUtc(2026, 3, 4, 12);

    Seasons()
    {
        system.SetServices(warehouse, rankings, [this] { return now; });
    }
    std::shared_ptr<ISeason> Add(const std::string& id, const std::string& period, int32_t preSeason = 0,
                                 std::vector<std::string> rankingNames = {}, std::vector<RewardSpec> rewards = {})
    {
        // Builds a season as loaded data would describe it: the record is attached first, then the
        // rewards in the order given, and the finished season is registered last. Both orders
        // matter, since the first qualifying reward and the first unfinished season are the ones
        // picked.
        auto record = std::make_shared<SeasonStaticModel>();
        record->id = id;
        record->start = period;
        record->pre_season_duration = preSeason;
        record->ranking_names = std::move(rankingNames);
        auto season = std::make_shared<Season>();
        season->AssociateWith(record);
        for (const RewardSpec& r : rewards) {
            auto rr = std::make_shared<SeasonRewardStaticModel>();
            rr->id = r.id;
            rr->percent = r.percent;
            rr->position = r.position;
            rr->min_elo = r.minElo;
            rr->max_elo = r.maxElo;
            auto reward = std::make_shared<SeasonReward>();
            reward->AssociateWith(rr);
            season->AddReward(reward);
        }
        warehouse->Register(id, season);
        return season;
    }
};

TEST(SeasonSystemTest, PeriodBoundariesOnTheUtcCalendar)
{
    struct Case {
        const char* name;
        ESeasonPeriod period;
        int64_t now, start, end;
    };
    // Daily and weekly ends are exclusive: 23:59:59 still belongs to the old period and 00:00:00
    // opens the next. Weeks begin on Monday, so Friday 1 January 2027 falls in the week of 28
    // December. A monthly period ends at 00:00 of the month's last day, so February 2028 runs from
    // the 1st to the 29th, 28 days.
    const Case cases[] = {
        {"daily noon", ESeasonPeriod::DAILY, SeasonUtc(2026, 3, 4, 12), SeasonUtc(2026, 3, 4), SeasonUtc(2026, 3, 5)},
        {"daily last second", ESeasonPeriod::DAILY, SeasonUtc(2026, 3, 4, 23, 59, 59), SeasonUtc(2026, 3, 4), SeasonUtc(2026, 3, 5)},
        {"daily midnight", ESeasonPeriod::DAILY, SeasonUtc(2026, 3, 5), SeasonUtc(2026, 3, 5), SeasonUtc(2026, 3, 6)},
        // 2026-03-02 is a Monday.
        {"weekly monday", ESeasonPeriod::WEEKLY, SeasonUtc(2026, 3, 2, 0, 0, 1), SeasonUtc(2026, 3, 2), SeasonUtc(2026, 3, 9)},
        {"weekly sunday", ESeasonPeriod::WEEKLY, SeasonUtc(2026, 3, 8, 23, 59, 59), SeasonUtc(2026, 3, 2), SeasonUtc(2026, 3, 9)},
        {"weekly across a year", ESeasonPeriod::WEEKLY, SeasonUtc(2027, 1, 1), SeasonUtc(2026, 12, 28), SeasonUtc(2027, 1, 4)},
        {"monthly 31 days", ESeasonPeriod::MONTHLY, SeasonUtc(2026, 3, 15), SeasonUtc(2026, 3, 1), SeasonUtc(2026, 3, 31)},
        {"monthly leap february", ESeasonPeriod::MONTHLY, SeasonUtc(2028, 2, 10), SeasonUtc(2028, 2, 1), SeasonUtc(2028, 2, 29)},
        {"monthly december", ESeasonPeriod::MONTHLY, SeasonUtc(2026, 12, 5), SeasonUtc(2026, 12, 1), SeasonUtc(2026, 12, 31)},
    };
    for (const Case& c : cases) {
        // Starting at -1, which no case expects, shows that the call writes both values.
        int64_t start = -1, end = -1;
        EXPECT_TRUE(SeasonSystem::PeriodBounds(c.period, c.now, start, end)) << c.name;
        EXPECT_EQ(start, c.start) << c.name;
        EXPECT_EQ(end, c.end) << c.name;
    }
    int64_t start = -1, end = -1;
    // A value outside the three periods is refused, and the start is still overwritten: it was -1
    // and comes back as 0.
    EXPECT_FALSE(SeasonSystem::PeriodBounds(static_cast<ESeasonPeriod>(7), SeasonUtc(2026, 3, 4), start, end));
    EXPECT_EQ(start, 0);
}

TEST(SeasonSystemTest, RemainingTimeFinishAndThePreSeason)
{
    Seasons s;
    s.Add("day", "DAILY");
    s.Add("pre", "DAILY", 3600);
    s.Add("week", "WEEKLY");
    s.Add("month", "MONTHLY");

    s.now = SeasonUtc(2026, 3, 4, 23, 59, 59);
    EXPECT_EQ(s.system.CalculateSecondsRemaining("day"), 1);
    EXPECT_FALSE(s.system.HasFinished("day"));
    // The flag counts the pre-season in. This season has none, so the whole day of 86400 seconds
    // is its duration.
    EXPECT_EQ(s.system.CalculateDuration("day", true), 86400);

    // A monthly season in March lasts 30 days and is finished from 00:00 of the 31st.
    s.now = SeasonUtc(2026, 3, 30, 23, 59, 59);
    EXPECT_EQ(s.system.CalculateDuration("month", false), 30 * 86400);
    EXPECT_FALSE(s.system.HasFinished("month"));
    // The end itself counts as finished: at this second end minus now is 0, while a second earlier
    // the season was still running.
    s.now = SeasonUtc(2026, 3, 31);
    EXPECT_TRUE(s.system.HasFinished("month"));
    EXPECT_EQ(s.system.CalculateSecondsRemaining("month"), 0);

    // Sunday 23:59:59: one second of the week left.
    s.now = SeasonUtc(2026, 3, 8, 23, 59, 59);
    EXPECT_EQ(s.system.CalculateSecondsRemaining("week"), 1);

    // The pre-season takes the first hour of the day rather than coming before it, so each offset
    // is also the time elapsed with the pre-season counted in.
    struct PreCase {
        int64_t offset;   // seconds into the day
        bool preSeason, started;
        int32_t preLeft, elapsedWith, elapsedWithout;
    };
    // The switch comes at exactly 3600. At 3599 one second of pre-season is left and the season
    // proper stands at -1; at 3600 it has started with 0 elapsed. Time without the pre-season goes
    // negative before the start, but the pre-season's remainder stays at 0 afterwards, as the 7200
    // row shows.
    const PreCase pre[] = {
        {0, true, false, 3600, 0, -3600},
        {3599, true, false, 1, 3599, -1},
        {3600, false, true, 0, 3600, 0},
        {7200, false, true, 0, 7200, 3600},
    };
    for (const PreCase& c : pre) {
        s.now = SeasonUtc(2026, 3, 4) + c.offset;
        EXPECT_EQ(s.system.IsPreSeason("pre"), c.preSeason) << c.offset;
        EXPECT_EQ(s.system.HasStarted("pre"), c.started) << c.offset;
        EXPECT_EQ(s.system.CalculatePreSeasonSecondsRemaining("pre"), c.preLeft) << c.offset;
        EXPECT_EQ(s.system.CalculateSecondsElapsed("pre", true), c.elapsedWith) << c.offset;
        EXPECT_EQ(s.system.CalculateSecondsElapsed("pre", false), c.elapsedWithout) << c.offset;
    }
    EXPECT_EQ(s.system.CalculatePreSeasonDuration("pre"), 3600);
    EXPECT_EQ(s.system.CalculateDuration("pre", false), 86400 - 3600);
    // The clock still stands where the loop's last case left it, 7200 seconds into the day, so
    // 79200 remain. Reordering the table would change this number.
    EXPECT_EQ(s.system.CalculateSecondsRemaining("pre"), 86400 - 7200);
}

TEST(SeasonSystemTest, AnUnknownSeasonAnswersNothing)
{
    Seasons s;
    // The ranking and the user exist, so a null reward below can only come from the unknown
    // season.
    s.rankings->Add("A", {{"u1", 5}});
    EXPECT_EQ(s.system.CalculateDuration("nope", true), 0);
    EXPECT_EQ(s.system.CalculatePreSeasonDuration("nope"), 0);
    EXPECT_EQ(s.system.CalculateSecondsElapsed("nope", false), 0);
    EXPECT_EQ(s.system.CalculateSecondsRemaining("nope"), 0);
    EXPECT_EQ(s.system.CalculatePreSeasonSecondsRemaining("nope"), 0);
    // All three questions are answered with false, so for an unknown id "not started" doesn't mean
    // pre-season and "not finished" doesn't mean running.
    EXPECT_FALSE(s.system.HasStarted("nope"));
    EXPECT_FALSE(s.system.IsPreSeason("nope"));
    EXPECT_FALSE(s.system.HasFinished("nope"));
    EXPECT_EQ(s.system.SelectReward("u1", "A", "nope"), nullptr);
    EXPECT_EQ(s.system.SelectRewards("u1", "nope").begin(), s.system.SelectRewards("u1", "nope").end());
    EXPECT_EQ(s.system.GetFirstNotFinishedSeason(), nullptr);
}

TEST(SeasonSystemTest, TheFirstNotFinishedSeasonInRegistryOrder)
{
    Seasons s;
    s.now = SeasonUtc(2026, 3, 31, 6);   // the monthly season has finished, the daily ones have not
    s.Add("month", "MONTHLY");
    auto day = s.Add("day", "DAILY");
    s.Add("week", "WEEKLY");
    // The week is unfinished too but was registered after the day, so the day is returned, as the
    // very object that was added.
    EXPECT_EQ(s.system.GetFirstNotFinishedSeason(), day);
}

TEST(SeasonSystemTest, RewardsByEloThenPositionThenPercentile)
{
    // One reward judged for one user in one ranking, where the row's index fixes both the position
    // and the score.
    struct Case {
        const char* name;
        RewardSpec reward;
        int rows;      // rows "u0".."u<rows-1>", scores 1000 + 100 * index
        int index;     // the row of the user asked for
        bool qualifies;
    };
    // The elo range includes its minimum and excludes its maximum: index 2 scores 1200 and fails a
    // range of 1000 to 1200. Once an elo bound is set, position and percent are not consulted,
    // even where they would pass. Position 3 admits indexes 0 to 2. The percentile rows fit index
    // * 100 / (rows - 1): index 1 of 11 is 10 % and passes a limit of 10, index 2 is 20 % and
    // fails. A single row passes even at 1.
    const Case cases[] = {
        {"elo at min", {"r", 0, 0, 1000, 1200}, 5, 0, true},
        {"elo below max", {"r", 0, 0, 1000, 1200}, 5, 1, true},
        {"elo at max", {"r", 0, 0, 1000, 1200}, 5, 2, false},
        {"elo wins over position", {"r", 0, 1, 1300, 1400}, 5, 3, true},
        {"elo judged even with a position that fails", {"r", 100, 5, 2000, 0}, 5, 0, false},
        {"position 3 first", {"r", 0, 3, 0, 0}, 5, 0, true},
        {"position 3 third", {"r", 0, 3, 0, 0}, 5, 2, true},
        {"position 3 fourth", {"r", 0, 3, 0, 0}, 5, 3, false},
        {"percentile 10 of 11 at 0 %", {"r", 10, 0, 0, 0}, 11, 0, true},
        {"percentile 10 of 11 at 10 %", {"r", 10, 0, 0, 0}, 11, 1, true},
        {"percentile 10 of 11 at 20 %", {"r", 10, 0, 0, 0}, 11, 2, false},
        {"percentile of a single row", {"r", 1, 0, 0, 0}, 1, 0, true},
        {"nothing set", {"r", 0, 0, 0, 0}, 5, 0, false},
        {"not in the ranking", {"r", 100, 0, 0, 0}, 5, -1, false},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh set, so no season or ranking carries over from the one before.
        Seasons s;
        s.Add("S", "DAILY", 0, {"A"}, {c.reward});
        std::vector<std::pair<std::string, int32_t>> rows;
        for (int i = 0; i < c.rows; ++i) rows.emplace_back("u" + std::to_string(i), 1000 + 100 * i);
        s.rankings->Add("A", rows);
        // Index -1 asks for a user who has no row, and even a reward for 100 percent is refused.
        const std::string user = c.index < 0 ? "stranger" : "u" + std::to_string(c.index);
        auto reward = s.system.SelectReward(user, "A", "S");
        EXPECT_EQ(reward != nullptr, c.qualifies) << c.name;
    }
}

TEST(SeasonSystemTest, TheFirstQualifyingRewardAndOneEntryPerNamedRanking)
{
    Seasons s;
    // The order decides when several fit. In A, u0 is first and takes "top", though "half" would
    // fit as well.
    s.Add("S", "WEEKLY", 0, {"A", "", "B", "missing"},
          {{"top", 0, 1, 0, 0}, {"elo", 0, 0, 500, 5000}, {"half", 50, 0, 0, 0}});
    s.rankings->Add("A", {{"u0", 100}, {"u1", 900}, {"u2", 100}});
    s.rankings->Add("B", {{"u1", 100}, {"u0", 100}});
    EXPECT_EQ(s.system.SelectReward("u0", "A", "S")->Id(), "top");
    // Second place fails "top", but the score of 900 lies within 500 to 5000.
    EXPECT_EQ(s.system.SelectReward("u1", "A", "S")->Id(), "elo");
    // The score of 100 is below the elo minimum, and the last of three rows is beyond the 50
    // percent limit.
    EXPECT_EQ(s.system.SelectReward("u2", "A", "S"), nullptr);   // 100 %
    EXPECT_EQ(s.system.SelectReward("u0", "nowhere", "S"), nullptr);

    std::vector<std::string> got;
    // A ranking without a reward still yields an entry, a null one, so the results keep the order
    // of the named rankings.
    for (auto reward : s.system.SelectRewards("u0", "S")) got.push_back(reward ? reward->Id() : "none");
    // "" is skipped; B: u0 is second of two (100 %), so nothing; a missing ranking yields none.
    EXPECT_EQ(got, (std::vector<std::string>{"top", "none", "none"}));
}

// The device's time in epoch seconds, held outside the clock so that a test can set it without
// having the clock object.
std::atomic<int64_t> g_device{0};

class DeviceClock final : public server::IDeviceClock {
public:
    system_clock::time_point UtcNow() override { return system_clock::time_point(seconds(g_device.load())); }
    // With no offset the device's local time equals UTC, so only the gap between device and server
    // is under test.
    seconds UtcOffsetAt(system_clock::time_point) override { return seconds(0); }
};

TEST(SeasonSystemTest, BoundariesFollowTheServerClockWhenTheDeviceIsBeforeMidnight)
{
    g_device = SeasonUtc(2026, 3, 4, 23, 59, 50);
    auto time = std::make_shared<server::ServerTimeController>(nullptr, std::make_shared<DeviceClock>());
    // The device's time is set first because the server's is run on from it. The device clock then
    // stands still, so the server's stays at 00:00:10 for all the checks.
    time->SetServerReferenceTime(static_cast<int32_t>(SeasonUtc(2026, 3, 5, 0, 0, 10)));

    auto warehouse = std::make_shared<SeasonsWarehouse>();
    auto record = std::make_shared<SeasonStaticModel>();
    record->id = "day";
    record->start = "DAILY";
    auto season = std::make_shared<Season>();
    season->AssociateWith(record);
    warehouse->Register("day", season);

    auto container = platform::di::Container::Create(nullptr, "seasons");
    // The system gets its services by injection here, with no clock function set by hand, so it
    // has to take its time from the bound controller. The warehouse is bound under its interface,
    // hence the cast.
    container->Bind<server::ServerTimeController>().FromInstance(time);
    container->Bind<IWarehouse<ISeason>>().FromInstance(std::static_pointer_cast<IWarehouse<ISeason>>(warehouse));
    container->Bind<SeasonSystem>().AsSingle();
    ASSERT_TRUE(container->Build());
    auto system = container->Resolve<SeasonSystem>();
    // The server's day has just begun: 10 s elapsed, not finished, a whole day but 10 s left.
    EXPECT_EQ(system->CalculateSecondsElapsed("day", true), 10);
    // The device still reads ten seconds before midnight. Judged by it, the figures would be
    // swapped: 86390 seconds elapsed and 10 left.
    EXPECT_FALSE(system->HasFinished("day"));
    EXPECT_EQ(system->CalculateSecondsRemaining("day"), 86400 - 10);
    container->Dispose();
}

} // namespace

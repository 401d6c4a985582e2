/*
 * Works out where the current moment lies in a season's daily, weekly or monthly window, and which
 * reward a user's ranking rows earn. No window is stored: PeriodBounds derives it from the clock
 * on each query, and the duration, elapsed and state methods build on it. Rewards are found by
 * walking a season's rankings through SeasonRewardSequence, which calls back into SelectReward for
 * the ranking it stands on. Times are whole Unix seconds, and days begin at 00:00 UTC.
 */
#include "coresystems/seasons/SeasonSystem.h"

#include "platform/di/Container.h"
#include "server/gamedata/ISeason.h"
#include "server/gamedata/ranking/IRankingController.h"
#include "server/gamedata/ranking/IRankingModel.h"
#include "server/gamedata/ranking/RankingItemModel.h"
#include "server/gamedata/warehouses/IWarehouse.h"
#include "server/login/ServerTimeController.h"

namespace coresystems {

using server::gamedata::ESeasonPeriod;
using server::gamedata::ISeason;
using server::gamedata::ISeasonReward;

namespace {

constexpr int64_t kDay = 86400;

// Converts to seconds before counting; counting the day value itself would give days.
int64_t ToUnix(std::chrono::sys_days day) { return std::chrono::sys_seconds(day).time_since_epoch().count(); }

} // namespace

// Keeps a bare pointer to the system, which must outlive the sequence. A null season gives a count
// of 0, so Skip never touches it.
SeasonRewardSequence::SeasonRewardSequence(SeasonSystem* system, std::string userId, std::shared_ptr<ISeason> season)
    : _system(system), _userId(std::move(userId)), _season(std::move(season)), _count(_season ? _season->RankingsCount() : 0)
{
}

void SeasonRewardSequence::iterator::Skip()
{
    while (_index < _owner->_count && _owner->_season->GetRankingName(_index).empty()) ++_index;
}

// The reward is worked out anew on each dereference and is null when the user earned none in that
// ranking. An iterator at the end must not be dereferenced.
std::shared_ptr<ISeasonReward> SeasonRewardSequence::iterator::operator*() const
{
    return _owner->_system->SelectReward(_owner->_userId, _owner->_season->GetRankingName(_index), *_owner->_season);
}

platform::di::NeedList SeasonSystem::Needs()
{
    using platform::di::Need;
    return {Need::Optional<server::gamedata::IWarehouse<ISeason>>(), Need::Optional<server::gamedata::IRankingController>(),
            Need::Optional<server::ServerTimeController>()};
}

void SeasonSystem::Inject(platform::di::Container& container)
{
    _seasons = container.TryResolve<server::gamedata::IWarehouse<ISeason>>();
    _rankings = container.TryResolve<server::gamedata::IRankingController>();
    _serverTime = container.TryResolve<server::ServerTimeController>();
}

void SeasonSystem::SetServices(std::shared_ptr<server::gamedata::IWarehouse<ISeason>> seasons,
                               std::shared_ptr<server::gamedata::IRankingController> rankings, std::function<int64_t()> now)
{
    _seasons = std::move(seasons);
    _rankings = std::move(rankings);
    _now = std::move(now);
}

int64_t SeasonSystem::Now() const
{
    // An injected clock comes first, then the server's time, then the device clock, cut down to
    // whole seconds.
    if (_now) return _now();
    if (_serverTime) return _serverTime->GetServerTime().time_since_epoch().count();
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()).time_since_epoch().count();
}

std::shared_ptr<ISeason> SeasonSystem::Find(const std::string& seasonId) const
{
    return _seasons ? _seasons->Find(seasonId) : nullptr;
}

bool SeasonSystem::PeriodBounds(ESeasonPeriod period, int64_t now, int64_t& start, int64_t& end)
{
    using namespace std::chrono;
    const sys_days d = floor<days>(sys_seconds(seconds(now)));
    switch (period) {
    case ESeasonPeriod::DAILY:
        start = ToUnix(d);
        end = start + kDay;
        return true;
    case ESeasonPeriod::WEEKLY: {
        // The weekday difference is always 0 to 6, so a Wednesday goes back 2 days and a Sunday
        // goes back 6, to the Monday that began its week.
        const sys_days monday = d - (weekday(d) - Monday);
        start = ToUnix(monday);
        end = start + 7 * kDay;
        return true;
    }
    case ESeasonPeriod::MONTHLY: {
        const year_month_day date(d);
        const year_month first = date.year() / date.month();
        // A 30-day month therefore spans 29 days, 2505600 seconds. Adding a month to the year and
        // month pair carries December into the next year.
        start = ToUnix(sys_days(first / 1));
        // Kept as the seasons have always ended: at 00:00 of the month's last day.
        end = ToUnix(sys_days((first + months(1)) / 1)) - kDay;
        return true;
    }
    }
    start = 0;
    end = 0;
    return false;
}

std::shared_ptr<ISeason> SeasonSystem::GetFirstNotFinishedSeason()
{
    if (!_seasons) return nullptr;
    // The warehouse's own order decides which season counts as first.
    for (const auto& [id, season] : _seasons->Entities())
        if (season && !HasFinished(id)) return season;
    return nullptr;
}

SeasonSystem::Seconds SeasonSystem::CalculateDuration(const std::string& seasonId, bool includePreSeason)
{
    auto season = Find(seasonId);
    if (!season) return 0;
    int64_t start = 0, end = 0;
    PeriodBounds(season->Period(), Now(), start, end);
    // The pre-season is the opening part of the window, so leaving it out moves the start and not
    // the end: a daily season with 3600 seconds of it lasts 82800 instead of 86400.
    if (!includePreSeason) start += season->PreSeasonDuration();
    return static_cast<Seconds>(end - start);
}

SeasonSystem::Seconds SeasonSystem::CalculatePreSeasonDuration(const std::string& seasonId)
{
    // The window cancels out, leaving the season's own pre-season length, or 0 for an unknown id.
    return CalculateDuration(seasonId, true) - CalculateDuration(seasonId, false);
}

SeasonSystem::Seconds SeasonSystem::CalculateSecondsElapsed(const std::string& seasonId, bool includePreSeason)
{
    auto season = Find(seasonId);
    if (!season) return 0;
    const int64_t now = Now();
    int64_t start = 0, end = 0;
    PeriodBounds(season->Period(), now, start, end);
    // Without the pre-season the result is negative until it ends: 1000 seconds into a day with a
    // 3600-second pre-season gives -2600. HasStarted relies on that sign.
    if (!includePreSeason) start += season->PreSeasonDuration();
    return static_cast<Seconds>(now - start);
}

SeasonSystem::Seconds SeasonSystem::CalculateSecondsRemaining(const std::string& seasonId)
{
    // The pre-season cancels out, leaving the end minus now: 82800 - (-2600) = 85400, which is
    // 86400 - 1000.
    return CalculateDuration(seasonId, false) - CalculateSecondsElapsed(seasonId, false);
}

SeasonSystem::Seconds SeasonSystem::CalculatePreSeasonSecondsRemaining(const std::string& seasonId)
{
    auto season = Find(seasonId);
    if (!season) return 0;
    const Seconds p = season->PreSeasonDuration();
    const Seconds e = CalculateSecondsElapsed(seasonId, true);
    // Compared before subtracting, so the answer stops at 0 once the pre-season is over.
    return p < e ? 0 : p - e;
}

bool SeasonSystem::HasStarted(const std::string& seasonId)
{
    // The lookup is needed because an unknown season has 0 seconds elapsed, which would otherwise
    // count as started.
    return Find(seasonId) && CalculateSecondsElapsed(seasonId, false) >= 0;
}

bool SeasonSystem::IsPreSeason(const std::string& seasonId)
{
    auto season = Find(seasonId);
    // At exactly the pre-season's length this turns false, the same second in which HasStarted
    // turns true.
    return season && CalculateSecondsElapsed(seasonId, true) < season->PreSeasonDuration();
}

bool SeasonSystem::HasFinished(const std::string& seasonId)
{
    auto season = Find(seasonId);
    if (!season) return false;
    const int64_t now = Now();
    int64_t start = 0, end = 0;
    if (!PeriodBounds(season->Period(), now, start, end)) return false;
    // A daily or weekly window is built around now and so always ends later. Only a monthly season
    // can be finished here, during the last day of its month.
    return now >= end;
}

SeasonRewardSequence SeasonSystem::SelectRewards(const std::string& userId, const std::string& seasonId)
{
    // Nothing is selected yet; the work happens as the caller iterates. An unknown season gives an
    // empty sequence.
    return SeasonRewardSequence(this, userId, Find(seasonId));
}

std::shared_ptr<ISeasonReward> SeasonSystem::SelectReward(const std::string& userId, const std::string& rankingId,
                                                          const std::string& seasonId)
{
    auto season = Find(seasonId);
    return season ? SelectReward(userId, rankingId, *season) : nullptr;
}

std::shared_ptr<ISeasonReward> SeasonSystem::SelectReward(const std::string& userId, const std::string& rankingId,
                                                          const ISeason& season)
{
    auto ranking = _rankings ? _rankings->GetRanking(rankingId) : nullptr;
    if (!ranking) return nullptr;
    const int rows = ranking->GetRankingCount();
    // True when any one of the user's rows passes the test; the test gets the zero-based row
    // index, with 0 as the top.
    auto qualifies = [&](const std::function<bool(int, const server::gamedata::RankingItemModel&)>& test) {
        for (int i = 0; i < rows; ++i) {
            auto row = ranking->GetRankingItem(i);
            if (row && row->id_user == userId && test(i, *row)) return true;
        }
        return false;
    };
    // The first reward met wins, so the order of the season's list is its priority. A reward is
    // judged by one criterion only: score if either bound is set, else position, else percentage.
    // With none of them set it is never met.
    for (const auto& reward : season.Rewards()) {
        if (!reward) continue;
        bool met = false;
        if (reward->MinElo() > 0 || reward->MaxElo() > 0) {
            // The lower bound is included and the upper is not: with 1000 and 1200, a score of
            // 1000 qualifies and 1200 does not, so adjoining bands never overlap.
            met = qualifies([&](int, const auto& row) { return row.ranking_score >= reward->MinElo() && row.ranking_score < reward->MaxElo(); });
        } else if (reward->Position() > 0) {
            // Positions count from 1 and rows from 0, so position 3 covers rows 0, 1 and 2.
            met = qualifies([&](int i, const auto&) { return i <= reward->Position() - 1; });
        } else if (reward->Percentage() > 0) {
            met = qualifies([&](int i, const auto&) {
                // The only row of a ranking is its top, at 0 %.
                const float percentile = rows > 1 ? static_cast<float>(i) / static_cast<float>(rows - 1) * 100.0f : 0.0f;
                // The last row stands at 100 %. With five rows the steps are 0, 25, 50, 75 and
                // 100, so a percentage of 25 rewards the first two.
                return percentile <= static_cast<float>(reward->Percentage());
            });
        }
        if (met) return reward;
    }
    return nullptr;
}

} // namespace coresystems

/*
 * Implements the season and season reward entities as views over shared definitions. AssociateWith
 * supplies a season's definition and parses its mode and period at that moment, while the other
 * getters read the definition on each call. With no definition they return a neutral value instead
 * of failing. List reads go through one bounds-checked helper, and a season keeps its rewards
 * apart from its definition.
 */
#include "server/gamedata/Season.h"
#include "server/gamedata/SeasonReward.h"

#include <algorithm>

namespace server::gamedata {

namespace {
// Returns a copy of the element, or the fallback when the position is outside the list. With three
// elements, position 2 gives the last one, while 3 and -1 give the fallback.
template <class T>
T SeasonAt(const std::vector<T>& list, int position, T fallback)
{
    // The sign test comes first because -1 cast to size_t would become a huge number.
    if (position < 0 || static_cast<std::size_t>(position) >= list.size()) return fallback;
    return list[static_cast<std::size_t>(position)];
}
} // namespace

std::string Season::Id() const { return _template ? _template->id : std::string(); }
void Season::SetId(const std::string& id)
{
    // Writes into the shared definition, so its other holders see the new id as well.
    if (_template) _template->id = id;
}
void Season::AssociateWith(std::shared_ptr<SeasonStaticModel> templateRecord)
{
    _template = std::move(templateRecord);
    // Parsed once and cached: editing the definition's text later does not change Mode() or
    // Period() until this method runs again. A null definition resets both to their defaults.
    _mode = _template ? ParseSeasonMode(_template->mode) : ESeasonMode::Synchronous;
    _period = _template ? ParseSeasonPeriod(_template->start) : ESeasonPeriod::DAILY;
}
bool Season::ReduceEloOnRestart() const { return _template && _template->elo_reduction; }
std::string Season::PrizesPrefix() const { return _template ? _template->prizes_prefix : std::string(); }
std::string Season::MessagesLanguageKey() const { return _template ? _template->language_key : std::string(); }
bool Season::DeleteRankingOnRestart() const { return _template && _template->delete_ranking; }
int32_t Season::RestartBaseElo() const { return _template ? _template->elo_base : 0; }
float Season::RestartEloFactor() const { return _template ? _template->elo_reduce : 0.0f; }
int Season::RankingsCount() const { return _template ? static_cast<int>(_template->ranking_names.size()) : 0; }
std::string Season::GetRankingName(int position) const
{
    return _template ? SeasonAt<std::string>(_template->ranking_names, position, std::string()) : std::string();
}
bool Season::IsWeekDayIgnored(int dayIndex) const
{
    if (!_template) return false;
    const auto& days = _template->ignore_week_days;
    // Compares the raw number with the list without a range check: for a list of 0 and 6, day 6 is
    // ignored and day 3 is not.
    return std::find(days.begin(), days.end(), dayIndex) != days.end();
}
void Season::AddReward(std::shared_ptr<ISeasonReward> reward)
{
    // Null is dropped, but adding the same reward twice stores it twice.
    if (reward) _rewards.push_back(std::move(reward));
}
bool Season::HasReward(const std::shared_ptr<ISeasonReward>& reward) const
{
    if (!reward) return false;
    // Compares pointers, not ids, so a different object with an equal id does not count.
    return std::find(_rewards.begin(), _rewards.end(), reward) != _rewards.end();
}
int32_t Season::PreSeasonDuration() const { return _template ? _template->pre_season_duration : 0; }

std::string SeasonReward::Id() const { return _template ? _template->id : std::string(); }
void SeasonReward::SetId(const std::string& id)
{
    if (_template) _template->id = id;
}
int32_t SeasonReward::Percentage() const { return _template ? _template->percent : 0; }
int32_t SeasonReward::Position() const { return _template ? _template->position : 0; }
int32_t SeasonReward::MinElo() const { return _template ? _template->min_elo : 0; }
int32_t SeasonReward::MaxElo() const { return _template ? _template->max_elo : 0; }
std::string SeasonReward::Rank() const { return _template ? _template->rank : std::string(); }
std::string SeasonReward::GetResourceName(int position) const
{
    // A missing resource reads as "none", whereas a missing item name is empty, so callers need a
    // different test for each. The explicit template argument lets the literal convert to a
    // string.
    return _template ? SeasonAt<std::string>(_template->resources, position, "none") : std::string("none");
}
int32_t SeasonReward::GetResourceAmount(int position) const
{
    // Bounded by its own list: with two names and one amount, position 1 gives the second name and
    // 0.
    return _template ? SeasonAt<int32_t>(_template->amounts, position, 0) : 0;
}
std::string SeasonReward::GetItemName(int position) const
{
    return _template ? SeasonAt<std::string>(_template->items, position, std::string()) : std::string();
}
int32_t SeasonReward::GetItemAmount(int position) const
{
    return _template ? SeasonAt<int32_t>(_template->item_amounts, position, 0) : 0;
}
std::string SeasonReward::GachaId() const { return _template ? _template->gacha : std::string(); }

} // namespace server::gamedata

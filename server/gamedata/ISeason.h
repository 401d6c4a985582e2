/*
 * Declares a season as a template record plus a list of rewards, and lets a range-based for walk
 * that list. The template comes in through AssociateWith and rewards through AddReward. Iteration
 * is built on the virtual Rewards(), so an implementation supplies the list and not the iterators.
 */
#pragma once

#include "kernel/mvc/IModel.h"
#include "server/gamedata/ISeasonReward.h"
#include "server/gamedata/SeasonEnums.h"
#include "server/gamedata/SeasonStaticModel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace server::gamedata {

// A season entity; enumerating it yields its rewards in the order added. Operations in slot order.
class ISeason : public kernel::IModel {
public:
    using RewardList = std::vector<std::shared_ptr<ISeasonReward>>;

    virtual std::shared_ptr<SeasonStaticModel> Template() const = 0;
    virtual void AssociateWith(std::shared_ptr<SeasonStaticModel> templateRecord) = 0;
    virtual ESeasonMode Mode() const = 0;
    virtual bool ReduceEloOnRestart() const = 0;
    virtual std::string PrizesPrefix() const = 0;
    virtual ESeasonPeriod Period() const = 0;
    virtual std::string MessagesLanguageKey() const = 0;
    virtual bool DeleteRankingOnRestart() const = 0;
    virtual int32_t RestartBaseElo() const = 0;
    virtual float RestartEloFactor() const = 0;
    virtual int RankingsCount() const = 0;
    virtual std::string GetRankingName(int position) const = 0;
    virtual bool IsWeekDayIgnored(int dayIndex) const = 0;
    virtual void AddReward(std::shared_ptr<ISeasonReward> reward) = 0;
    virtual bool HasReward(const std::shared_ptr<ISeasonReward>& reward) const = 0;
    virtual int RewardCount() const = 0;
    virtual int32_t PreSeasonDuration() const = 0;

    virtual const RewardList& Rewards() const = 0;
    // begin() and end() call Rewards() separately, so an implementation must return the same
    // lasting vector both times; iterators of two different vectors cannot be compared. Growing
    // that vector during a loop may invalidate both.
    RewardList::const_iterator begin() const { return Rewards().begin(); }
    RewardList::const_iterator end() const { return Rewards().end(); }
};

} // namespace server::gamedata

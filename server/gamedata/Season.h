/*
 * Declares the season entity and the factory that creates it behind the ISeason interface. The
 * factory's product has no definition, so its getters return defaults until AssociateWith is
 * called. Rewards are added one at a time and do not depend on the definition.
 */
#pragma once

#include "platform/di/PlaceholderFactory.h"
#include "server/gamedata/ISeason.h"

namespace server::gamedata {

class Season : public ISeason {
public:
    std::string Id() const override;
    void SetId(const std::string& id) override;
    std::shared_ptr<SeasonStaticModel> Template() const override { return _template; }
    void AssociateWith(std::shared_ptr<SeasonStaticModel> templateRecord) override;
    ESeasonMode Mode() const override { return _mode; }
    bool ReduceEloOnRestart() const override;
    std::string PrizesPrefix() const override;
    ESeasonPeriod Period() const override { return _period; }
    std::string MessagesLanguageKey() const override;
    bool DeleteRankingOnRestart() const override;
    int32_t RestartBaseElo() const override;
    float RestartEloFactor() const override;
    int RankingsCount() const override;
    std::string GetRankingName(int position) const override;
    bool IsWeekDayIgnored(int dayIndex) const override;
    void AddReward(std::shared_ptr<ISeasonReward> reward) override;
    bool HasReward(const std::shared_ptr<ISeasonReward>& reward) const override;
    int RewardCount() const override { return static_cast<int>(_rewards.size()); }
    int32_t PreSeasonDuration() const override;
    // Returns a reference to the live list, so a later AddReward shows through it.
    const RewardList& Rewards() const override { return _rewards; }

private:
    std::shared_ptr<SeasonStaticModel> _template;
    // These two defaults equal what AssociateWith sets for a null definition, so a new season and
    // a cleared one read alike.
    ESeasonMode _mode = ESeasonMode::Synchronous;
    ESeasonPeriod _period = ESeasonPeriod::DAILY;
    // AssociateWith leaves this list alone; rewards added under an earlier definition remain.
    RewardList _rewards;
};

// Makes an empty season; the creator then calls AssociateWith.
class SeasonFactory : public platform::di::PlaceholderFactory<ISeason> {
public:
    SeasonFactory()
    {
        // The product type is the interface, so the method names the concrete class; the container
        // argument is not used.
        SetMethod([](platform::di::Container&) { return std::static_pointer_cast<ISeason>(std::make_shared<Season>()); });
    }
};

} // namespace server::gamedata

#pragma once

#include "platform/di/IInjectable.h"
#include "server/gamedata/SeasonEnums.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace server {
class ServerTimeController;
namespace gamedata {
class ISeason;
class ISeasonReward;
class IRankingController;
template <class T>
class IWarehouse;
} // namespace gamedata
} // namespace server

namespace coresystems {

class SeasonSystem;

// The rewards of a season, one per named ranking, each chosen only when reached.
class SeasonRewardSequence {
public:
    class iterator {
    public:
        iterator(const SeasonRewardSequence* owner, int index) : _owner(owner), _index(index) { Skip(); }
        std::shared_ptr<server::gamedata::ISeasonReward> operator*() const;
        iterator& operator++()
        {
            ++_index;
            Skip();
            return *this;
        }
        bool operator==(const iterator& other) const { return _index == other._index; }

    private:
        void Skip();
        const SeasonRewardSequence* _owner;
        int _index;
    };

    SeasonRewardSequence(SeasonSystem* system, std::string userId, std::shared_ptr<server::gamedata::ISeason> season);
    iterator begin() const { return iterator(this, 0); }
    iterator end() const { return iterator(this, _count); }

private:
    SeasonSystem* _system;
    std::string _userId;
    std::shared_ptr<server::gamedata::ISeason> _season;
    int _count = 0;
};

// Repeating UTC periods (a day, a week from Monday, a month) with an optional pre-season at their start,
// and the reward a user earns in each of a season's rankings. Holds no state. Every boundary is taken from
// the server clock's UTC date, the same clock "now" is read from, so the two never straddle a midnight.
class SeasonSystem : public platform::di::IInjectable {
public:
    using Seconds = int32_t;

    SeasonSystem() = default;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    // For use without a container: `now` gives the server's Unix seconds.
    void SetServices(std::shared_ptr<server::gamedata::IWarehouse<server::gamedata::ISeason>> seasons,
                     std::shared_ptr<server::gamedata::IRankingController> rankings, std::function<int64_t()> now);

    void Initialize() {}
    std::shared_ptr<server::gamedata::ISeason> GetFirstNotFinishedSeason();
    Seconds CalculateDuration(const std::string& seasonId, bool includePreSeason);
    Seconds CalculatePreSeasonDuration(const std::string& seasonId);
    Seconds CalculateSecondsElapsed(const std::string& seasonId, bool includePreSeason);
    Seconds CalculateSecondsRemaining(const std::string& seasonId);
    Seconds CalculatePreSeasonSecondsRemaining(const std::string& seasonId);
    bool HasStarted(const std::string& seasonId);
    bool IsPreSeason(const std::string& seasonId);
    bool HasFinished(const std::string& seasonId);
    SeasonRewardSequence SelectRewards(const std::string& userId, const std::string& seasonId);
    std::shared_ptr<server::gamedata::ISeasonReward> SelectReward(const std::string& userId, const std::string& rankingId,
                                                                  const std::string& seasonId);

    // The period holding the Unix second `now`, as [start, end) in Unix seconds; false for a period of none
    // of the three kinds.
    static bool PeriodBounds(server::gamedata::ESeasonPeriod period, int64_t now, int64_t& start, int64_t& end);

private:
    std::shared_ptr<server::gamedata::ISeason> Find(const std::string& seasonId) const;
    int64_t Now() const;
    std::shared_ptr<server::gamedata::ISeasonReward> SelectReward(const std::string& userId, const std::string& rankingId,
                                                                  const server::gamedata::ISeason& season);

    std::shared_ptr<server::gamedata::IWarehouse<server::gamedata::ISeason>> _seasons;
    std::shared_ptr<server::gamedata::IRankingController> _rankings;
    std::shared_ptr<server::ServerTimeController> _serverTime;
    std::function<int64_t()> _now;

    friend class SeasonRewardSequence;
};

} // namespace coresystems

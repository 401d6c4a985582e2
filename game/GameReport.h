#pragma once

#include <memory>
#include <optional>
#include <string>

namespace platform::di {
class Container;
}

namespace game {

// The one-line summary of the running city printed once per game hour: the day and time, the three
// balances, the gems, the money per second, the districts, squares and buildings unlocked, the stations'
// water, the fires and disasters, the tutorials, and the level of every generator above level 0.
class GameReport {
public:
    // Finds the game scene's container in the running application by itself.
    GameReport() = default;
    // Reports on the given container (tests).
    explicit GameReport(std::shared_ptr<platform::di::Container> container) : _container(std::move(container)) {}

    // After a frame: the line when a new game hour has begun since the last call while the game plays.
    std::optional<std::string> Poll();
    // The line for the current state.
    std::string Line() const;
    // The money per second service's value.
    double MoneyPerSecond() const;
    // "districts U/N | squares S/Q | buildings B/A | water W/C".
    std::string CitySummary() const;
    // "fires B burning, O out (X) | disasters A active, N done": fires held, fires put out since the
    // scene began, the fire put out in all ("FIRES_EXTINGUISED"), and disasters burning and counted.
    std::string DangersSummary() const;
    // "prestige L P/C reward W xK": the level, the progress towards the next level's price ("max" past the
    // last level), the tech that progress pays, and the money multiplier.
    std::string PrestigeSummary() const;
    // "units R/U | put out F": units on the road and in the city, fires put out by units.
    std::string UnitsSummary() const;
    // "city L/N scenes C cars P people": district scenes bound of the districts, decoration cars and people.
    std::string CityScenesSummary() const;
    // "quest Q P": the active group's recommended quest and its first goal's progress, " done" once
    // completed; "quest -" without one.
    std::string QuestSummary() const;
    // "cards O/N": the cards at level 1 or more, and all cards.
    std::string CardsSummary() const;
    // "bonus" and the running timed bonuses in creation order with their whole seconds left, or "-".
    // The visitors shown and waiting to be met, in balance order.
    std::string VipSummary() const;
    std::string TimedBonusSummary() const;
    // "tutorials C/10 R": the game's ten tutorials completed, and the playing one as "ID step/steps" (its
    // stored step, 0 before its first) or "-".
    std::string TutorialsSummary() const;
    // Per unlocked district: its number, level and fire progress towards the next level.
    std::string DistrictsProgressSummary() const;
    long HoursReported() const { return _reported; }
    // Whether a Poll has seen the game playing.
    bool SeenPlaying() const { return _lastHour >= 0; }

private:
    std::shared_ptr<platform::di::Container> Container();

    std::shared_ptr<platform::di::Container> _container;
    bool _ownContainer = false;
    long _lastHour = -1;
    long _reported = 0;
};

} // namespace game

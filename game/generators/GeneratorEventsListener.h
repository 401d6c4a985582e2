/*
 * Declares the listener that carries a generator's level-up to units, stations, fires, squares,
 * goals and statistics. Inject fills the weak pointers, and OnGeneratorLevelUp is the entry point
 * from which the private methods are reached. The services are only named here, since a weak_ptr
 * member can be declared with an incomplete type; the source file includes their full definitions.
 */
#pragma once

#include "game/generators/IGeneratorEventsListener.h"
#include "platform/di/IInjectable.h"
#include "platform/di/TypeInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace meta {
class IGoalsSystem;
}
namespace meta::statistics::Primary {
class IStatisticsSystem;
}
namespace scene {
class IUnitSystem;
}
namespace game {
class FiresSystem;
class IPrestigeService;
class IUpgradesSystem;
} // namespace game
namespace game::currencies {
class IMoneyPerSecondService;
}
namespace game::squares {
class ISquaresSystem;
}
namespace game::stations {
class IFireStationsSystem;
}

namespace game::generators {

class IGeneratorsSystem;

// Turns every generator level-up into its effects on the city: the goals first, then the first effect
// that applies (unit, tank, station, workshop upgrade, research, square) with its statistics.
class GeneratorEventsListener : public IGeneratorEventsListener, public platform::di::IInjectable {
public:
    using Interfaces = platform::di::TypeList<IGeneratorEventsListener>;

    static platform::di::NeedList Needs();
    // Before this runs the pointers are empty, and a level-up then passes without goals, refreshes
    // or statistics.
    void Inject(platform::di::Container& container) override;

    void OnGeneratorLevelUp(IGeneratorController& generator) override;

private:
    void SendGoals(IGeneratorController& generator);
    // The Apply methods share one contract: true claims the generator and ends the chain, false
    // passes it on. A new one needs its place in the chain chosen with care, since it hides the
    // generators it claims from those after it.
    bool ApplyUnit(IGeneratorController& generator);
    bool ApplyTank(IGeneratorController& generator);
    bool ApplyStation(IGeneratorController& generator);
    bool ApplyWorkshopUpgrade(IGeneratorController& generator);
    bool ApplyResearch(IGeneratorController& generator);
    bool ApplySquare(IGeneratorController& generator);
    void RefreshUnitDeposits();
    void RefreshActiveFires();
    void UpgradeIfLevelZero(const std::vector<std::string>& ids);
    // Does nothing without a statistics system, so callers need not check for one.
    void SetStatistic(const std::string& id, int32_t value);

    // Weak: the generators hold this listener, and most of these reach the generators.
    std::weak_ptr<scene::IUnitSystem> _unitSystem;
    std::weak_ptr<stations::IFireStationsSystem> _fireStationsSystem;
    std::weak_ptr<meta::statistics::Primary::IStatisticsSystem> _statisticsSystem;
    std::weak_ptr<FiresSystem> _firesSystem;
    std::weak_ptr<IUpgradesSystem> _upgradesSystem;
    std::weak_ptr<meta::IGoalsSystem> _goals;
    std::weak_ptr<IPrestigeService> _prestigeService;
    std::weak_ptr<currencies::IMoneyPerSecondService> _moneyPerSecond;
    std::weak_ptr<IGeneratorsSystem> _generatorsSystem;
    std::weak_ptr<squares::ISquaresSystem> _squaresSystem;

    // Upgrade ids handed to the upgrades system whenever the matching research gains a level, not
    // just the first time. They have to match the ids in the data exactly.
    const std::vector<std::string> _helicopterRequiredUpgrades{"UPGRADE_HELICOPTER_HOSE", "UPGRADE_HELICOPTER_TANK",
                                                               "UPGRADE_HELICOPTER_PUMP", "UPGRADE_HELICOPTER_SPEED"};
    const std::vector<std::string> _sprinklersRequiredUpgrades{"UPGRADE_SPRINKLERS"};
    const std::vector<std::string> _condenserRequiredUpgrades{"UPGRADE_CONDENSER"};
};

} // namespace game::generators

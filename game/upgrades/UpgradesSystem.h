/*
 * Declares the single owner of the upgrade controllers, which works from the generators system and
 * two injected factories. Lookups hand out shared pointers, so a controller can outlive its place
 * in the map.
 */
#pragma once

#include "game/upgrades/IUpgradesSystem.h"
#include "game/upgrades/UpgradeController.h"
#include "platform/di/IInjectable.h"

namespace game {

class UpgradesSystem final : public IUpgradesSystem, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    std::vector<std::shared_ptr<UpgradeController>> Upgrades() const override { return FindAll({}); }
    void Initialize() override;
    // Releases the map's shares only; a controller held elsewhere stays alive but can no longer be
    // found here.
    void Dispose() override { _upgrades.clear(); }
    void Tick(float) override {}
    void UpgradeIfLevelZero(const std::vector<std::string>& generatorIds) override;
    std::shared_ptr<UpgradeController> Create(const std::string& generatorId) override;
    std::shared_ptr<UpgradeController> Find(const std::string& id) const override;
    std::vector<std::shared_ptr<UpgradeController>> FindAll(const Predicate& predicate) const override;
    std::shared_ptr<UpgradeController> FindFirst(const Predicate& predicate) const override;
    PersistentData GeneratePersistentData() const override;
    void LoadPersistentData(const PersistentData& persistentData) override;

private:
    std::shared_ptr<generators::IGeneratorsSystem> _generatorsSystem;
    std::shared_ptr<UpgradeModel::Factory> _upgradesModelFactory;
    std::shared_ptr<UpgradeController::Factory> _upgradesControllerFactory;
    // Keyed by generator id. Create is the one place that inserts, and it never stores null.
    platform::json::OrderedMap<std::string, std::shared_ptr<UpgradeController>> _upgrades;
    // Initialize passes these to UpgradeIfLevelZero, so each one that has a generator still at
    // level 0 starts with a free level.
    const std::vector<std::string> _initialRequiredUpgrades{"UPGRADE_TRUCK_HOSE", "UPGRADE_TRUCK_TANK",
                                                           "UPGRADE_TRUCK_PUMP", "UPGRADE_TRUCK_SPEED"};
};

} // namespace game

#pragma once

#include "game/upgrades/UpgradeModel.h"
#include "platform/json/OrderedMap.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

class UpgradeController;

// The workshop's upgrades: one controller per upgrade generator.
class IUpgradesSystem {
public:
    using Predicate = std::function<bool(const UpgradeController&)>;
    using PersistentData = platform::json::OrderedMap<std::string, UpgradePersistentModel>;

    virtual ~IUpgradesSystem() = default;
    virtual std::vector<std::shared_ptr<UpgradeController>> Upgrades() const = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void Tick(float deltaTime) = 0;
    // A free level for each listed upgrade still at level 0; ids without an upgrade are ignored.
    virtual void UpgradeIfLevelZero(const std::vector<std::string>& generatorIds) = 0;
    virtual std::shared_ptr<UpgradeController> Create(const std::string& generatorId) = 0;
    // Absent, with a logged message, for an unknown id.
    virtual std::shared_ptr<UpgradeController> Find(const std::string& id) const = 0;
    virtual std::vector<std::shared_ptr<UpgradeController>> FindAll(const Predicate& predicate) const = 0;
    virtual std::shared_ptr<UpgradeController> FindFirst(const Predicate& predicate) const = 0;
    virtual PersistentData GeneratePersistentData() const = 0;
    virtual void LoadPersistentData(const PersistentData& persistentData) = 0;
};

} // namespace game

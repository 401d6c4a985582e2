#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/resources/eContainerType.h"
#include "platform/di/PlaceholderFactory.h"
#include "scene/units/UnitModel.h"
#include "scene/vehicles/VehicleController.h"

namespace game::generators {
class IGeneratorController;
class IGeneratorsSystem;
} // namespace game::generators
namespace game::resources {
class IResourcesSystem;
class WaterContainer;
class FireContainer;
} // namespace game::resources
namespace game {
class IGlobalsService;
}
namespace meta {
class ITimedBonusService;
}

namespace scene {

class UnitController;
class WorkerController;
class IWorkersSystem;

// A unit's water tank: its capacity, refill and money per unit of water follow the generator and
// the district's workshop.
class UnitDepositSubController : public platform::di::IInjectable {
public:
    class Factory : public platform::di::PlaceholderFactory<UnitDepositSubController, UnitController*> {};

    UnitDepositSubController() = default;
    explicit UnitDepositSubController(UnitController* unit) : _unit(unit) {}
    ~UnitDepositSubController() override = default;
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    void Initialize();
    virtual void Refresh();
    void Tick(float deltaTime);
    void Dispose();
    float GetCapacity() const;
    float GetCapacityAtLevel(int level) const;
    float Capacity() const;
    float Amount() const;

    // The fire the tank pours into now, so that the tick that puts it out is counted for this unit.
    void SetFireTarget(std::shared_ptr<game::resources::FireContainer> fire) { _fireTarget = std::move(fire); }
    int FiresPutOut() const { return _firesPutOut; }

    game::resources::eContainerType ContainerType = game::resources::eContainerType::TruckDeposit;
    std::shared_ptr<game::resources::WaterContainer> Water;
    // Set by the upgrade listener when one applies; the tank's own code never sets it.
    std::shared_ptr<game::generators::IGeneratorController> UpgradeGenerator;

private:
    UnitController* const _unit = nullptr;
    std::shared_ptr<game::resources::IResourcesSystem> _resources;
    std::shared_ptr<game::generators::IGeneratorsSystem> _generators;
    std::shared_ptr<game::resources::FireContainer> _fireTarget;
    int _firesPutOut = 0;
};

// A unit's speed: the workshop's Speed upgrades, doubled while the speed bonus runs.
class UnitSpeedSubController : public platform::di::IInjectable {
public:
    class Factory : public platform::di::PlaceholderFactory<UnitSpeedSubController, UnitController*> {};

    explicit UnitSpeedSubController(UnitController* unit) : _unit(unit) {}
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    void Initialize() {}
    void Dispose() {}
    float GetCurrentSpeedBonus() const;
    float CalculateMovementSpeed() const;
    void Refresh();
    float CalculateDurationToMoveThrough(const std::vector<glm::vec3>& path) const;

private:
    UnitController* const _unit;
    std::shared_ptr<meta::ITimedBonusService> _timedBonus;
    std::shared_ptr<game::IGlobalsService> _globals;
};

// The crew members of a unit that are on the scene, in the order they were made.
class UnitWorkersSubController : public platform::di::IInjectable {
public:
    class Factory : public platform::di::PlaceholderFactory<UnitWorkersSubController, UnitController*> {};

    explicit UnitWorkersSubController(UnitController* unit) : _unit(unit) {}
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    void Initialize() {}
    std::shared_ptr<WorkerController> CreateFlameward();
    void RemoveFlameward(const std::shared_ptr<WorkerController>& worker);
    void SendEvent(const std::shared_ptr<WorkerController>& worker, const std::string& eventName);
    // Room for a crew of that many (only ever grows; see IWorkersSystem::Reserve); the unit's going
    // gives it back.
    void Reserve(int crew);
    void Dispose();

    std::vector<std::shared_ptr<WorkerController>> Flamewards;

private:
    UnitController* const _unit;
    std::shared_ptr<IWorkersSystem> _workers;
    int _reserved = 0;
};

// A station's fire unit: a vehicle of one vehicle generator, with its tank, speed and crew.
class UnitController : public VehicleController {
public:
    // A unit of no vehicle yet (stand-ins of tests derive from this).
    UnitController();
    explicit UnitController(std::shared_ptr<UnitModel> model);
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    void InitializeUnit(int districtIndex, const std::string& generatorId);
    void DisposeUnit();
    virtual void LevelUp(int level);
    virtual void TierLevelUp(int tierLevel);
    // Room for the crew its tier takes out, made now (see IWorkersSystem::Reserve): when the unit is
    // made and as its tier grows, not on the frame the crew first gets out.
    void ReserveCrew();
    void RefreshVisual();

    UnitModel& unitModel() const { return *_unitModel; }
    int TierLevel() const { return _unitModel->TierLevel; }
    int Level() const { return _unitModel->Level; }
    const std::string& AssociatedGeneratorId() const { return _unitModel->AssociatedGeneratorId; }

    std::shared_ptr<game::generators::IGeneratorController> Generator;
    std::shared_ptr<UnitSpeedSubController> Speed;
    std::shared_ptr<UnitDepositSubController> Deposit;
    std::shared_ptr<UnitWorkersSubController> Workers;

protected:
    void TickInternal(float deltaTime) override;

private:
    std::shared_ptr<UnitModel> _unitModel;
    std::shared_ptr<game::generators::IGeneratorsSystem> _generators;
};

class TruckUnitController final : public UnitController {
public:
    using UnitController::UnitController;
};
class HelicopterUnitController final : public UnitController {
public:
    using UnitController::UnitController;
};
class PlaneUnitController final : public UnitController {
public:
    using UnitController::UnitController;
};

} // namespace scene

/*
 * Runs a fire unit as a vehicle with three parts: a water deposit, a speed calculator and a crew.
 * Injection comes first, then unit initialisation, which looks up the generator and builds the
 * parts around it. The generator's level, its tier and the district workshop's bonuses feed
 * capacity, while the workshop and a timed bonus feed speed. Each tick goes to the deposit, which
 * moves water and counts the fires put out. Disposal gives back the parking point, the water
 * container and the crew reservation.
 */
#include "scene/units/UnitController.h"

#include "game/districts/DistrictController.h"
#include "game/districts/DistrictSubControllers.h"
#include "game/districts/IDistrictsSystem.h"
#include "game/generators/GeneratorCalculator.h"
#include "game/generators/IGeneratorController.h"
#include "game/generators/IGeneratorsSystem.h"
#include "game/globals/IGlobalsService.h"
#include "game/resources/FireContainer.h"
#include "game/resources/IResourcesSystem.h"
#include "game/resources/WaterContainer.h"
#include "kernel/fsm/IFsm.h"
#include "meta/ITimedBonusService.h"
#include "platform/di/Container.h"
#include "scene/points/IPointController.h"
#include "scene/points/IPointsSystem.h"
#include "scene/units/IWorkersSystem.h"
#include "scene/units/UnitView.h"
#include "scene/units/WorkerController.h"
#include "scene/vehicles/IVehicleView.h"
#include "scene/walk/UnitWalkController.h"

namespace scene {

using platform::di::Need;

// ---- model ----

platform::di::NeedList UnitModel::Needs()
{
    return {Need::Optional<game::districts::IDistrictsSystem>(), Need::Optional<IPointsSystem>()};
}

void UnitModel::Inject(platform::di::Container& container)
{
    _districtSystem = container.TryResolve<game::districts::IDistrictsSystem>();
    _pointsSystem = container.TryResolve<IPointsSystem>();
}

// District numbers start at one and indices at zero, so index 0 looks up district 1. The system is
// held weakly, and null comes back once it is gone.
std::shared_ptr<game::districts::DistrictController> UnitModel::District() const
{
    const auto districts = _districtSystem.lock();
    return districts ? districts->FindByNumber(districtIndex + 1) : nullptr;
}

// With a points system the point is looked up again by id on each call, so the kept pointer is
// used only when there is no such system.
IPointController* UnitModel::Parking() const
{
    if (_parkingId.empty()) return nullptr;
    if (_pointsSystem) return _pointsSystem->Find(_parkingId).get();
    return _parkingPoint;
}

// Passing null releases the current point and reserves nothing; passing the point already held
// just assigns it again.
void UnitModel::AssignParking(IPointController* parkingPoint)
{
    // A second reservation over the first would leave the first point taken for good.
    if (Parking() && Parking() != parkingPoint) UnassignParking();
    if (!parkingPoint) return;
    parkingPoint->Assign(std::to_string(id()));
    _parkingId = parkingPoint->Id();
    _parkingPoint = parkingPoint;
}

void UnitModel::UnassignParking()
{
    if (IPointController* parking = Parking()) {
        // Only the reservation this unit made: a point handed to someone else since stays theirs.
        if (parking->AssignedId() == std::to_string(id())) parking->Free();
    }
    _parkingId.clear();
    _parkingPoint = nullptr;
}

// ---- deposit ----

platform::di::NeedList UnitDepositSubController::Needs()
{
    return {Need::Optional<game::resources::IResourcesSystem>(), Need::Optional<game::generators::IGeneratorsSystem>()};
}

void UnitDepositSubController::Inject(platform::di::Container& container)
{
    _resources = container.TryResolve<game::resources::IResourcesSystem>();
    _generators = container.TryResolve<game::generators::IGeneratorsSystem>();
}

namespace {

game::resources::eContainerType ContainerTypeOf(eVehicleType type)
{
    switch (type) {
    case eVehicleType::Helicopter: return game::resources::eContainerType::HelicopterDeposit;
    case eVehicleType::Plane: return game::resources::eContainerType::PlaneDeposit;
    default: return game::resources::eContainerType::TruckDeposit;
    }
}

// Adds nothing to a sum when the unit has no district or the district has no workshop, since the
// result is then zero.
float WorkshopBonus(const UnitController& unit, game::districts::WorkshopUpgradeType upgrade)
{
    auto district = unit.unitModel().District();
    if (!district || !district->Workshop()) return 0.0f;
    return district->Workshop()->GetTotalBonus(unit.model().type(), upgrade);
}

} // namespace

// Order matters here: the container gets its district number before it is initialised, and Refresh
// sets the capacity before the fill, so the unit starts with an amount added that matches its full
// capacity.
void UnitDepositSubController::Initialize()
{
    if (!_unit) return;
    const game::resources::eContainerType type = ContainerTypeOf(_unit->model().type());
    ContainerType = type;
    if (!_resources) return;
    Water = _resources->Create<game::resources::WaterContainer, game::resources::WaterModel>(type);
    if (!Water) return;
    Water->Model().DistrictNumber = _unit->model().districtIndex + 1;
    Water->Initialize();
    Refresh();
    Water->Add(GetCapacity());
}

// The sum of tier bonus, level bonus and the workshop's tank bonus: 100 + 40 + 10 gives 150.
// Without a generator or its calculator the capacity is zero, whatever the workshop offers.
float UnitDepositSubController::GetCapacityAtLevel(int level) const
{
    if (!_unit) return 0.0f;
    const auto& generator = _unit->Generator;
    if (!generator || !generator->GeneratorCalculator()) return 0.0f;
    const auto& calculator = *generator->GeneratorCalculator();
    return calculator.GetTierBonus(level) +
           (calculator.GetTotalBonusForLevel(level) + WorkshopBonus(*_unit, game::districts::WorkshopUpgradeType::Tank));
}

float UnitDepositSubController::GetCapacity() const
{
    return _unit && _unit->Generator ? GetCapacityAtLevel(_unit->Generator->Level()) : 0.0f;
}

void UnitDepositSubController::Refresh()
{
    if (!Water || !_unit) return;
    const float capacity = GetCapacity();
    Water->SetCapacity(capacity);
    const auto& generator = _unit->Generator;
    if (Water->WaterTransfer() && generator && generator->GeneratorCalculator())
        Water->WaterTransfer()->SetRewardPerFire(generator->GeneratorCalculator()->GetProduction(generator->Level()));
    // The condenser's bonus is a share of capacity per second: 0.02 on a capacity of 500 refills
    // 10 each second. With no condenser, or one at level 0, the rate is set back to zero.
    float refill = 0.0f;
    if (auto condenser = _generators ? _generators->Find("UPGRADE_CONDENSER") : nullptr) {
        if (condenser->Level() > 0 && condenser->GeneratorCalculator())
            refill = condenser->GeneratorCalculator()->GetTotalBonusForLevel(condenser->Level()) * capacity;
    }
    Water->SetDeltaPerSecond(refill);
}

// The fire is sampled before and after the water tick, so it counts as put out only if it was
// burning before and is at zero after. A fire going from 5 to 0 adds one; one already at zero adds
// none.
void UnitDepositSubController::Tick(float deltaTime)
{
    if (!Water) return;
    const bool burning = _fireTarget && _fireTarget->Amount() > 0.0f;
    Water->Tick(deltaTime);
    if (burning && _fireTarget->Amount() <= 0.0f) ++_firesPutOut;
    // The target is dropped once it is out or the transfer no longer points at it, so a later tick
    // can't count the same fire through this handle again.
    if (_fireTarget && (_fireTarget->Amount() <= 0.0f || !Water->Transfer() ||
                        !Water->Transfer()->IsTransferingTo(_fireTarget.get())))
        _fireTarget.reset();
}

// Incoming transfers are stopped while the container still exists, then it is disposed and
// released. A second call finds no water and does nothing more.
void UnitDepositSubController::Dispose()
{
    _fireTarget.reset();
    if (Water && Water->Transfer()) Water->Transfer()->StopIncomingTransfers();
    if (Water) Water->Dispose();
    Water.reset();
}

float UnitDepositSubController::Capacity() const { return Water ? Water->Capacity() : 0.0f; }
float UnitDepositSubController::Amount() const { return Water ? Water->Amount() : 0.0f; }

// ---- speed ----

platform::di::NeedList UnitSpeedSubController::Needs()
{
    return {Need::Optional<meta::ITimedBonusService>(), Need::Optional<game::IGlobalsService>()};
}

void UnitSpeedSubController::Inject(platform::di::Container& container)
{
    _timedBonus = container.TryResolve<meta::ITimedBonusService>();
    _globals = container.TryResolve<game::IGlobalsService>();
}

// The multiplier from the globals applies only while the timed bonus is active; otherwise the
// factor is 1, which leaves the speed unchanged.
float UnitSpeedSubController::GetCurrentSpeedBonus() const
{
    if (_timedBonus && _globals && _timedBonus->IsTimedBonusActive(meta::eTimedBonus::SpeedX2))
        return static_cast<float>(_globals->GetFloat("VIDEO_FOR_SPEED_MULTIPLIER"));
    return 1.0f;
}

// The workshop's figure is the speed itself, not an addition to a base: 6 under a multiplier of 2
// gives 12.
float UnitSpeedSubController::CalculateMovementSpeed() const
{
    return GetCurrentSpeedBonus() * WorkshopBonus(*_unit, game::districts::WorkshopUpgradeType::Speed);
}

void UnitSpeedSubController::Refresh()
{
    IVehicleView* view = _unit->view();
    if (!view) return;
    const float speed = CalculateMovementSpeed();
    view->SetSpeed(speed);
    // A walk controller that isn't initialised yet is skipped; the view has already been given the
    // speed.
    if (UnitWalkController* walk = view->UnitWalk(); walk && walk->IsInitialized()) walk->ApplyNewSpeed(speed);
}

// Sums the straight segments between neighbouring points: lengths 5 and 5 at speed 2 take 5. The
// current speed is used for the whole path, so a bonus ending on the way isn't foreseen.
float UnitSpeedSubController::CalculateDurationToMoveThrough(const std::vector<glm::vec3>& path) const
{
    float distance = 0.0f;
    for (size_t i = 1; i < path.size(); ++i) distance += glm::distance(path[i - 1], path[i]);
    return distance / CalculateMovementSpeed();
}

// ---- crew ----

platform::di::NeedList UnitWorkersSubController::Needs() { return {Need::Optional<IWorkersSystem>()}; }

void UnitWorkersSubController::Inject(platform::di::Container& container)
{
    _workers = container.TryResolve<IWorkersSystem>();
}

std::shared_ptr<WorkerController> UnitWorkersSubController::CreateFlameward()
{
    if (!_workers) return nullptr;
    std::shared_ptr<WorkerController> worker = _workers->Create<WorkerController>();
    if (!worker) return nullptr;
    worker->workerModel().Unit = _unit;
    // The crew walks the people roads of its unit's district, not those of the first district.
    worker->workerModel().districtIndex = _unit->model().districtIndex;
    // The state machine keeps its own copy of the district index, so it must be set as well as the
    // model's.
    if (IPersonView* view = worker->View())
        if (kernel::IFsm* fsm = view->Fsm()) fsm->SetInt("DistrictIndex", _unit->model().districtIndex);
    Flamewards.push_back(worker);
    return worker;
}

// The member leaves the unit's list first and the shared workers system second, where it is found
// by its model's id.
void UnitWorkersSubController::RemoveFlameward(const std::shared_ptr<WorkerController>& worker)
{
    if (!worker) return;
    // The caller's handle may be the list's own entry: keep the member alive until it is removed.
    const std::shared_ptr<WorkerController> member = worker;
    std::erase(Flamewards, member);
    if (_workers) _workers->Remove(member->model->id());
}

void UnitWorkersSubController::SendEvent(const std::shared_ptr<WorkerController>& worker, const std::string& eventName)
{
    if (!worker) return;
    if (IPersonView* view = worker->View())
        if (kernel::IFsm* fsm = view->Fsm()) fsm->SendEvent(eventName);
}

// The reservation only grows, and just the difference is requested: going from 2 to 5 asks for 3
// more. A smaller or equal crew changes nothing, so the kept total matches what Dispose must give
// back.
void UnitWorkersSubController::Reserve(int crew)
{
    if (crew <= _reserved) return;
    Flamewards.reserve(static_cast<size_t>(crew));
    if (_workers) _workers->Reserve(crew - _reserved);
    _reserved = crew;
}

void UnitWorkersSubController::Dispose()
{
    // Iterates over a copy because RemoveFlameward erases from the list itself, which would
    // invalidate the loop's iterators.
    const std::vector<std::shared_ptr<WorkerController>> crew = Flamewards;
    for (const auto& worker : crew) RemoveFlameward(worker);
    Flamewards.clear();
    if (_workers) _workers->Unreserve(_reserved);
    _reserved = 0;
}

// ---- unit ----

UnitController::UnitController() : UnitController(std::make_shared<UnitModel>(0, eVehicleType::Undefined)) {}

// Base and unit share one model object. The base is initialised first and takes a copy of the
// pointer, so moving it into the member afterwards is fine.
UnitController::UnitController(std::shared_ptr<UnitModel> model) : VehicleController(model), _unitModel(std::move(model))
{
}

platform::di::NeedList UnitController::Needs()
{
    platform::di::NeedList needs = VehicleController::Needs();
    needs.push_back(Need::Optional<game::generators::IGeneratorsSystem>());
    needs.push_back(Need::Optional<UnitSpeedSubController::Factory>());
    needs.push_back(Need::Optional<UnitDepositSubController::Factory>());
    needs.push_back(Need::Optional<UnitWorkersSubController::Factory>());
    return needs;
}

void UnitController::Inject(platform::di::Container& container)
{
    VehicleController::Inject(container);
    _generators = container.TryResolve<game::generators::IGeneratorsSystem>();
}

namespace {

// Three ways to make a part: plain construction without a container, the bound factory if there is
// one, else instantiation by the container.
template <class Product, class Factory>
std::shared_ptr<Product> MakePart(platform::di::Container* container, UnitController* unit)
{
    if (!container) return std::make_shared<Product>(unit);
    if (auto factory = container->TryResolve<Factory>()) return factory->Create(unit);
    return container->Instantiate<Product>(unit);
}

} // namespace

// The generator and district index must be set before the deposit is initialised, because it reads
// both for its capacity and district number. An unknown generator leaves a unit with zero
// capacity.
void UnitController::InitializeUnit(int districtIndex, const std::string& generatorId)
{
    Generator = _generators ? _generators->Find(generatorId) : nullptr;
    _unitModel->districtIndex = districtIndex;
    _unitModel->AssociatedGeneratorId = generatorId;
    std::shared_ptr<platform::di::Container> container = _container.lock();
    Speed = MakePart<UnitSpeedSubController, UnitSpeedSubController::Factory>(container.get(), this);
    Deposit = MakePart<UnitDepositSubController, UnitDepositSubController::Factory>(container.get(), this);
    Workers = MakePart<UnitWorkersSubController, UnitWorkersSubController::Factory>(container.get(), this);
    Deposit->Initialize();
    if (kernel::IFsm* fsm = Fsm()) fsm->SetInt("DistrictIndex", districtIndex);
}

// Parking goes first, while the model still knows which point it holds. The deposit is disposed
// before its pointer is reset, so its transfers are stopped explicitly.
void UnitController::DisposeUnit()
{
    // A unit that leaves keeps nothing reserved under an id that never comes back.
    _unitModel->UnassignParking();
    if (Deposit) Deposit->Dispose();
    if (Workers) Workers->Dispose();
    Speed.reset();
    Deposit.reset();
}

void UnitController::LevelUp(int level)
{
    _unitModel->Level = level;
    if (Speed) Speed->Refresh();
}

void UnitController::TierLevelUp(int tierLevel)
{
    // The tier is stored first because both the visual and the crew size are read from the model.
    _unitModel->TierLevel = tierLevel;
    RefreshVisual();
    ReserveCrew();
}

void UnitController::ReserveCrew()
{
    const auto* unitView = dynamic_cast<const UnitView*>(_view);
    // A view without crew sizes makes no crew (and says so when one is asked for).
    if (!Workers || !unitView || unitView->workersPerTierLevel.empty()) return;
    Workers->Reserve(unitView->GetNumberOfFlamewards(_unitModel->TierLevel));
}

// The visual is loaded before the points are refreshed, as they are taken from the view that now
// carries it.
void UnitController::RefreshVisual()
{
    if (!_view) return;
    _view->LoadVisual(_unitModel->TierLevel);
    if (Points) Points->RefreshPoints(_view);
}

void UnitController::TickInternal(float deltaTime)
{
    if (Deposit) Deposit->Tick(deltaTime);
}

} // namespace scene

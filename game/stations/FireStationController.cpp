#include "game/stations/FireStationController.h"

#include "game/generators/GeneratorCalculator.h"
#include "game/generators/GeneratorModel.h"
#include "game/generators/IGeneratorController.h"
#include "game/generators/IGeneratorsSystem.h"
#include "game/globals/IGlobalsService.h"
#include "game/resources/IResourcesSystem.h"
#include "game/resources/PersistentSubController.h"
#include "game/resources/WaterContainer.h"
#include "kernel/assertions/Debug.h"
#include "kernel/fsm/IFsm.h"
#include "meta/ITimedBonusService.h"
#include "meta/cards/CardBonus.h"
#include "platform/di/Container.h"
#include "scene/IUnitSystem.h"
#include "scene/points/IPointView.h"
#include "scene/points/PointsSubController.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game::stations {

using platform::di::Need;

namespace {
float TotalBonus(const std::shared_ptr<generators::IGeneratorController>& generator)
{
    if (!generator || !generator->GeneratorCalculator()) return 0.0f;
    return generator->GeneratorCalculator()->GetTotalBonusForLevel(generator->Level());
}
} // namespace

// ---- deposit ----

platform::di::NeedList FireStationDepositSubController::Needs()
{
    return {Need::Of<resources::IResourcesSystem>(), Need::Of<generators::IGeneratorsSystem>(),
            Need::Of<IGlobalsService>(), Need::Optional<meta::ITimedBonusService>()};
}

void FireStationDepositSubController::Inject(platform::di::Container& container)
{
    _resources = container.Resolve<resources::IResourcesSystem>();
    _generators = container.Resolve<generators::IGeneratorsSystem>();
    _globals = container.Resolve<IGlobalsService>();
    _timedBonus = container.TryResolve<meta::ITimedBonusService>();
}

void FireStationDepositSubController::Initialize()
{
    const auto& record = fireStation->Model().staticModel;
    _capacityGenerator = record ? _generators->Find(record->waterCapacity) : nullptr;
    _generationGenerator = record ? _generators->Find(record->waterGeneration) : nullptr;
    _water = _resources->Create<resources::WaterContainer, resources::WaterModel>(resources::eContainerType::StationDeposit);
    if (!_water) {
        kernel::Debug::LogError("#FireStation# Station " + fireStation->Id() + " got no water container.");
        return;
    }
    _water->Model().DistrictNumber = fireStation->DistrictNumber();
    _water->Initialize();
    Refresh();
    FillWaterContainer();
}

void FireStationDepositSubController::Dispose()
{
    if (_water) _water->Dispose();
    _water.reset();
}

float FireStationDepositSubController::Capacity() const { return TotalBonus(_capacityGenerator); }

float FireStationDepositSubController::Generation() const { return TotalBonus(_generationGenerator); }

float FireStationDepositSubController::Amount() const { return _water ? _water->Amount() : 0.0f; }

float FireStationDepositSubController::ContainerCapacity() const { return _water ? _water->Capacity() : 0.0f; }

void FireStationDepositSubController::Tick(float deltaTime)
{
    if (!_water) return;
    _water->Tick(deltaTime);
    if (_timedBonus) {
        auto* bonus = _timedBonus->GetTimedBonus(meta::eTimedBonus::InfiniteDeposit);
        if (bonus && bonus->RemainingSeconds > 0) _water->Add(std::numeric_limits<float>::max());
    }
}

void FireStationDepositSubController::Refresh()
{
    if (!_water) return;
    _water->SetCapacity(Capacity());
    _water->SetDeltaPerSecond(Generation());
}

void FireStationDepositSubController::FillWaterContainer()
{
    if (!_water) return;
    const float share = static_cast<float>(_globals ? _globals->GetFloat("INITIAL_FIRE_DEPOSIT") : 0.0);
    const float add = _water->Capacity() * share - _water->Amount();
    if (add > 0) _water->Add(add);
}

void FireStationDepositSubController::OnViewBinded(IFireStationView*)
{
    const glm::vec3 position = GetUIPosition();
    if (_water) _water->ShowInScene(position, 2.0f, false);
}

void FireStationDepositSubController::OnViewUnbinded(IFireStationView*)
{
    if (_water) _water->RemoveFromScene();
}

glm::vec3 FireStationDepositSubController::GetUIPosition() const
{
    auto* points = fireStation->Points();
    auto point = points ? points->FindFirstOfType(scene::ePointType::WorldUI) : nullptr;
    if (!point) {
        kernel::Debug::LogError("Station with no UI point defined.");
        return glm::vec3(0.0f);
    }
    return point->View()->Position();
}

StationWaterRecord FireStationDepositSubController::GetPersistentData() const
{
    if (!_water || !_water->PersistentData()) return StationWaterRecord();
    return StationWaterRecord(_water->PersistentData()->GeneratePersistentData<
                              resources::ResourceContainerPersistentData<resources::ResourceContainerModel>,
                              resources::ResourceContainerModel>());
}

void FireStationDepositSubController::LoadPersistentData(const StationWaterRecord& record)
{
    if (!_water || !_water->PersistentData()) return;
    _water->PersistentData()->LoadPersistentData<resources::ResourceContainerPersistentData<resources::ResourceContainerModel>,
                                                 resources::ResourceContainerModel>(record);
}

// ---- units ----

platform::di::NeedList FireStationUnitsSubController::Needs() { return {Need::Of<scene::IUnitSystem>()}; }

void FireStationUnitsSubController::Inject(platform::di::Container& container)
{
    _unitSystem = container.Resolve<scene::IUnitSystem>();
}

void FireStationUnitsSubController::Refresh()
{
    for (const auto& vehicle : fireStation->Vehicles()) {
        const std::string& id = vehicle->GeneratorBaseModel()->id;
        if (vehicle->Level() <= 0) DespawnUnit(id);
        else SpawnUnit(id);
    }
}

bool FireStationUnitsSubController::IsUnitOfFireStation(const std::string& generatorId) const
{
    const auto& record = fireStation->Model().staticModel;
    return record && std::find(record->vehicles.begin(), record->vehicles.end(), generatorId) != record->vehicles.end();
}

std::shared_ptr<scene::UnitController> FireStationUnitsSubController::SpawnUnit(const std::string& generatorId)
{
    if (!IsUnitOfFireStation(generatorId)) return nullptr;
    if (auto unit = FindUnitForGenerator(generatorId)) return unit;
    auto unit = _unitSystem ? _unitSystem->Create(generatorId, fireStation->DistrictNumber() - 1) : nullptr;
    if (!unit) return nullptr;
    if (unit->Fsm) unit->Fsm->SendEvent("INITIALIZED");
    _units.emplace_back(generatorId, unit);
    return unit;
}

void FireStationUnitsSubController::DespawnUnit(const std::string& generatorId)
{
    auto it = std::find_if(_units.begin(), _units.end(), [&](const auto& e) { return e.first == generatorId; });
    if (it == _units.end()) return;
    if (_unitSystem) _unitSystem->Remove(generatorId);
    _units.erase(it);
}

std::shared_ptr<scene::UnitController> FireStationUnitsSubController::FindUnitForGenerator(const std::string& id) const
{
    for (const auto& [generatorId, unit] : _units)
        if (generatorId == id) return unit;
    return nullptr;
}

std::shared_ptr<scene::UnitController> FireStationUnitsSubController::FindFirst(const Predicate& predicate) const
{
    for (const auto& [id, unit] : _units)
        if (!predicate || predicate(*unit)) return unit;
    return nullptr;
}

std::vector<std::shared_ptr<scene::UnitController>> FireStationUnitsSubController::FindAll(const Predicate& predicate) const
{
    std::vector<std::shared_ptr<scene::UnitController>> out;
    for (const auto& [id, unit] : _units)
        if (!predicate || predicate(*unit)) out.push_back(unit);
    return out;
}

// ---- station ----

platform::di::NeedList FireStationController::Needs()
{
    auto needs = BuildingController::Needs();
    needs.push_back(Need::Of<generators::IGeneratorsSystem>());
    needs.push_back(Need::Optional<meta::ICardsService>());
    needs.push_back(Need::Of<FireStationDepositSubController::Factory>());
    needs.push_back(Need::Of<FireStationUnitsSubController::Factory>());
    return needs;
}

void FireStationController::Inject(platform::di::Container& container)
{
    BuildingController::Inject(container);
    _generators = container.Resolve<generators::IGeneratorsSystem>();
    _cardsService = container.TryResolve<meta::ICardsService>();
    _depositFactory = container.Resolve<FireStationDepositSubController::Factory>();
    _unitsFactory = container.Resolve<FireStationUnitsSubController::Factory>();
}

void FireStationController::InitializeFireStation(std::shared_ptr<FireStationStaticModel> record)
{
    model->staticModel = std::move(record);
    _mainGenerator = model->staticModel ? _generators->Find(model->staticModel->mainGenerator) : nullptr;
    _deposit = _depositFactory->Create(this);
    _units = _unitsFactory->Create(this);
    _vehicles.clear();
    _deposit->Initialize();
    _units->Initialize();
    LoadVehicles();
}

void FireStationController::LoadVehicles()
{
    if (!model->staticModel) return;
    for (const std::string& id : model->staticModel->vehicles) {
        auto generator = _generators->Find(id);
        // A vehicle the balance names without a generator has no place in the station's list.
        if (!generator) {
            kernel::Debug::LogError("#FireStation# Vehicle " + id + " of station " + model->id +
                                    " has no generator; it is skipped.");
            continue;
        }
        _vehicles.push_back(std::move(generator));
    }
}

void FireStationController::DisposeFireStation()
{
    if (_deposit) _deposit->Dispose();
    if (_units) _units->Dispose();
}

void FireStationController::SetInitialLevels()
{
    for (auto* generator : {_mainGenerator.get(), _deposit ? _deposit->CapacityGenerator() : nullptr,
                            _deposit ? _deposit->GenerationGenerator() : nullptr}) {
        if (generator && generator->Level() <= 0) generator->LevelUpFree();
    }
    if (_deposit) {
        _deposit->Refresh();
        _deposit->FillWaterContainer();
    }
}

void FireStationController::Refresh()
{
    if (_deposit) _deposit->Refresh();
    RefreshView();
}

platform::engine::Task<void> FireStationController::RefreshView()
{
    if (!_stationView) co_return;
    std::weak_ptr<bool> alive = _alive;
    IFireStationView* view = _stationView;
    const int32_t tier = _mainGenerator ? _mainGenerator->GeneratorCalculator()->GetCurrentTier() : 0;
    co_await view->LoadTierLevel(tier + 1);
    if (alive.expired() || _stationView != view) co_return;
    if (Points() && BaseView()) Points()->RefreshPoints(BaseView());
}

std::vector<generators::eGeneratorType> FireStationController::GetVehicleTypes() const
{
    std::vector<generators::eGeneratorType> types;
    for (const auto& vehicle : _vehicles) {
        const auto type = vehicle->GeneratorBaseModel()->type;
        if (std::find(types.begin(), types.end(), type) == types.end()) types.push_back(type);
    }
    return types;
}

std::shared_ptr<FireStationPersistentModel> FireStationController::GetPersistentData() const
{
    auto record = std::make_shared<FireStationPersistentModel>();
    record->hasCaptain = model->HasCaptain();
    if (_deposit) record->waterContainer = _deposit->GetPersistentData();
    return record;
}

void FireStationController::LoadPersistentData(const FireStationPersistentModel& record)
{
    if (record.hasCaptain) model->UnlockCaptain();
    if (_deposit) _deposit->LoadPersistentData(record.waterContainer);
}

double FireStationController::GetCaptainPrice() const
{
    const double cost = model->CaptainPrice();
    const double bonus = meta::CardBonus(_cardsService.get(), "SMART_NEGOTIATOR");
    return cost - cost * bonus;
}

void FireStationController::DisposeInternal() {}

void FireStationController::TickInternal(float deltaTime)
{
    if (_deposit) _deposit->Tick(deltaTime);
}

platform::engine::Task<void> FireStationController::BindViewInternal(buildings::IBuildingView* view)
{
    _stationView = dynamic_cast<IFireStationView*>(view);
    if (_deposit) _deposit->OnViewBinded(_stationView);
    co_await RefreshView();
}

platform::engine::Task<void> FireStationController::UnbindViewInternal()
{
    if (_deposit) _deposit->OnViewUnbinded(_stationView);
    _stationView = nullptr;
    co_return;
}

} // namespace game::stations

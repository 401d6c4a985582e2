#include "game/resources/ResourceContainerTansferService.h"

#include "game/districts/DistrictController.h"
#include "game/districts/DistrictSubControllers.h"
#include "game/districts/IDistrictsSystem.h"
#include "game/generators/GeneratorCalculator.h"
#include "game/generators/IGeneratorController.h"
#include "game/globals/GlobalKeys.h"
#include "game/globals/IGlobalsService.h"
#include "game/resources/IResourceContainerController.h"
#include "game/resources/ResourceContainerBaseModel.h"
#include "game/resources/ResourceExtensions.h"
#include "kernel/assertions/Debug.h"
#include "meta/ITimedBonusService.h"
#include "platform/di/Container.h"

#include <string>

namespace game::resources {

namespace {

int32_t DistrictOf(const IResourceContainerController& container)
{
    const auto* model = dynamic_cast<const ResourceContainerBaseModel*>(&container.BaseModel());
    return model ? model->DistrictNumber : 0;
}

} // namespace

platform::di::NeedList ResourceContainerTansferService::Needs()
{
    return {platform::di::Need::Optional<meta::ITimedBonusService>(), platform::di::Need::Of<IGlobalsService>(),
            platform::di::Need::Optional<districts::IDistrictsSystem>()};
}

void ResourceContainerTansferService::Inject(platform::di::Container& container)
{
    _timedBonus = container.TryResolve<meta::ITimedBonusService>();
    _globals = container.Resolve<IGlobalsService>();
    _districtSystem = container.TryResolve<districts::IDistrictsSystem>();
}

bool ResourceContainerTansferService::IsUnit(eContainerType type) { return resources::IsUnit(type); }

bool ResourceContainerTansferService::IsFire(eContainerType type) { return resources::IsFire(type); }

void ResourceContainerTansferService::ReadBalance()
{
    if (_balanceRead) return;
    _balanceRead = true;
    if (!_globals) return;
    const auto read = [this](std::string_view key) { return static_cast<float>(_globals->GetFloat(std::string(key))); };
    _waterToFireRatio = read(GlobalKeys::WaterToFireRatio);
    _fireExtinguishSpeed = read(GlobalKeys::FireExtinguishSpeed);
    _waterTransferSpeed = read(GlobalKeys::WaterTransferSpeed);
    _videoSpeedMultiplier = read(GlobalKeys::VideoForSpeedMultiplier);
}

float ResourceContainerTansferService::SpeedBonus() const
{
    return _timedBonus && _timedBonus->IsTimedBonusActive(meta::eTimedBonus::SpeedX2) ? _videoSpeedMultiplier : 1.0f;
}

float ResourceContainerTansferService::CalculateTransferRate(const IResourceContainerController& source,
                                                             const IResourceContainerController& target)
{
    return CalculateTransferRate(static_cast<eContainerType>(source.ContainerType()),
                                 static_cast<eContainerType>(target.ContainerType()));
}

float ResourceContainerTansferService::CalculateTransferSpeed(const IResourceContainerController& source,
                                                              const IResourceContainerController& target)
{
    return CalculateTransferSpeed(static_cast<eContainerType>(source.ContainerType()),
                                  static_cast<eContainerType>(target.ContainerType()), DistrictOf(source));
}

float ResourceContainerTansferService::CalculateTransferRate(eContainerType source, eContainerType target)
{
    ReadBalance();
    if (IsUnit(source) && IsFire(target)) return _waterToFireRatio;
    return 1.0f;
}

float ResourceContainerTansferService::CalculateTransferSpeed(eContainerType source, eContainerType target,
                                                              int32_t districtNumber)
{
    ReadBalance();
    if (IsUnit(source) && IsFire(target))
        return (_fireExtinguishSpeed + WorkshopBonus(districtNumber, ToVehicleType(source), true)) * SpeedBonus();
    if (IsUnit(target))
        return (_waterTransferSpeed + WorkshopBonus(districtNumber, ToVehicleType(target), false)) * SpeedBonus();
    kernel::Debug::LogErrorFormat("Invalid transfer mode. From: {0} to {1}", ToString(source), ToString(target));
    return 1.0f;
}

float ResourceContainerTansferService::WorkshopBonus(int32_t districtNumber, generators::eVehicleType vehicle, bool hose)
{
    if (!_districtSystem) return 0.0f;
    const std::shared_ptr<districts::DistrictController> district = _districtSystem->FindByNumber(districtNumber);
    districts::DistrictWorkshopSubController* workshop = district ? district->Workshop() : nullptr;
    if (!workshop) return 0.0f;
    WorkshopEntry* entry = nullptr;
    for (WorkshopEntry& e : _workshop)
        if (e.district == districtNumber && e.vehicle == vehicle && e.hose == hose) entry = &e;
    if (!entry) {
        _workshop.push_back(WorkshopEntry{districtNumber, vehicle, hose, {}, {}});
        entry = &_workshop.back();
    }
    // A district made anew (a new game scene) has its own generators: match them again.
    if (entry->controller.lock() != district) {
        entry->controller = district;
        entry->generators = workshop->GetGenerators(
            vehicle, hose ? districts::WorkshopUpgradeType::Hose : districts::WorkshopUpgradeType::Pump);
    }
    // The workshop's own total, over the generators it matched.
    float sum = 0.0f;
    for (const auto& generator : entry->generators)
        if (const auto calculator = generator->GeneratorCalculator())
            sum += calculator->GetTotalBonusForLevel(generator->Level());
    return sum;
}

} // namespace game::resources

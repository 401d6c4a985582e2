/*
 * Reacts to a generator's level-up by reporting goals and then offering the generator to a chain
 * of Apply methods until one claims it. The claiming method refreshes the parts of the city that
 * depend on the generator and records statistics where it has them. Services are held weakly and
 * locked at each use, so an absent one leaves out its own part of the work. The Apply methods rely
 * on OnGeneratorLevelUp having checked the base model and do not check it again.
 */
#include "game/generators/GeneratorEventsListener.h"

#include "game/currencies/IMoneyPerSecondService.h"
#include "game/dangers/DangersSystems.h"
#include "game/generators/FireExtensions.h"
#include "game/generators/GeneratorCalculator.h"
#include "game/generators/GeneratorModel.h"
#include "game/generators/IGeneratorController.h"
#include "game/generators/IGeneratorsSystem.h"
#include "game/models/StatisticConstants.h"
#include "game/prestige/IPrestigeService.h"
#include "game/resources/FireContainer.h"
#include "game/squares/ISquaresSystem.h"
#include "game/squares/SquareController.h"
#include "game/stations/FireStationController.h"
#include "game/stations/IFireStationsSystem.h"
#include "game/upgrades/IUpgradesSystem.h"
#include "meta/IGoalsSystem.h"
#include "meta/statistics/IStatisticsSystem.h"
#include "platform/di/Container.h"
#include "scene/IUnitSystem.h"

#include <algorithm>
#include <fmt/format.h>

namespace game::generators {

using platform::di::Need;

namespace {
// Goes by the type text in the static record, not by the model's own type field. Decoration cars
// and unknown texts are refused, as is a model without a record.
bool IsUnitVehicle(const GeneratorModel& model)
{
    if (!model.generatorStaticModel) return false;
    const eVehicleType vehicle = FireExtensions::ToVehicleType(model.generatorStaticModel->type);
    return vehicle == eVehicleType::Truck || vehicle == eVehicleType::Helicopter || vehicle == eVehicleType::Plane;
}
// Filter for units in use; a unit with no generator bound is left out.
bool HasLevel(const scene::UnitController& unit) { return unit.Generator && unit.Generator->Level() > 0; }
} // namespace

platform::di::NeedList GeneratorEventsListener::Needs()
{
    // Everything is optional, matching the TryResolve calls in Inject, so the listener also works
    // where some systems are not registered. A new service has to be added in both places.
    return {Need::Optional<scene::IUnitSystem>(),
            Need::Optional<stations::IFireStationsSystem>(),
            Need::Optional<meta::statistics::Primary::IStatisticsSystem>(),
            Need::Optional<FiresSystem>(),
            Need::Optional<IUpgradesSystem>(),
            Need::Optional<meta::IGoalsSystem>(),
            Need::Optional<IPrestigeService>(),
            Need::Optional<currencies::IMoneyPerSecondService>(),
            Need::Optional<IGeneratorsSystem>(),
            Need::Optional<squares::ISquaresSystem>()};
}

void GeneratorEventsListener::Inject(platform::di::Container& container)
{
    _unitSystem = container.TryResolve<scene::IUnitSystem>();
    _fireStationsSystem = container.TryResolve<stations::IFireStationsSystem>();
    _statisticsSystem = container.TryResolve<meta::statistics::Primary::IStatisticsSystem>();
    _firesSystem = container.TryResolve<FiresSystem>();
    _upgradesSystem = container.TryResolve<IUpgradesSystem>();
    _goals = container.TryResolve<meta::IGoalsSystem>();
    _prestigeService = container.TryResolve<IPrestigeService>();
    _moneyPerSecond = container.TryResolve<currencies::IMoneyPerSecondService>();
    _generatorsSystem = container.TryResolve<IGeneratorsSystem>();
    _squaresSystem = container.TryResolve<squares::ISquaresSystem>();
}

void GeneratorEventsListener::OnGeneratorLevelUp(IGeneratorController& generator)
{
    SendGoals(generator);
    if (!generator.GeneratorBaseModel()) return;
    // Only the first effect that applies runs.
    if (ApplyUnit(generator) || ApplyTank(generator) || ApplyStation(generator) || ApplyWorkshopUpgrade(generator) ||
        ApplyResearch(generator))
        return;
    ApplySquare(generator);
}

void GeneratorEventsListener::SetStatistic(const std::string& id, int32_t value)
{
    if (auto statistics = _statisticsSystem.lock()) statistics->SetInt(id, value);
}

void GeneratorEventsListener::SendGoals(IGeneratorController& generator)
{
    auto model = generator.GeneratorBaseModel();
    auto calculator = generator.GeneratorCalculator();
    auto goals = _goals.lock();
    if (!model || !calculator || !goals) return;
    auto prestige = _prestigeService.lock();
    // Without a prestige service the goals are reported under prestige 0.
    const int32_t p = prestige ? prestige->Level() : 0;
    const int32_t d = model->DistrictNumber();
    const int32_t tier = calculator->GetCurrentTier();
    const std::string district = d > 0 ? fmt::format("District_{:02}", d) : std::string("Global");
    // Tiers count from 0 and goals from 1. For tier 2, prestige 1, district 3 and id X this
    // reaches Prestige_1/District_03/X_TIER_1 to X_TIER_3. Lower tiers are reported again on later
    // level-ups, so a jump over several tiers leaves no gap.
    for (int32_t n = 1; n <= tier + 1; ++n)
        goals->Reach(fmt::format("Prestige_{}/{}/{}_TIER_{}", p, district, model->id, n));
    if (model->generatorStaticModel && generator.Level() == model->generatorStaticModel->maxLevel)
        goals->Reach(fmt::format("Prestige_{}/District_{}/{}_MAX", p, d, model->id));
}

bool GeneratorEventsListener::ApplyUnit(IGeneratorController& generator)
{
    auto model = generator.GeneratorBaseModel();
    if (!IsUnitVehicle(*model)) return false;
    const int32_t level = generator.Level();
    // Still claimed, so no later effect is tried, but a vehicle without a level gets no unit and
    // no statistics.
    if (level <= 0) return true;
    const int32_t d = model->DistrictNumber();
    auto stations = _fireStationsSystem.lock();
    auto station = stations ? stations->FindByDistrict(d) : nullptr;
    auto calculator = generator.GeneratorCalculator();
    const int32_t tier = calculator ? calculator->GetCurrentTier() : 0;
    const std::string& id = model->id;

    auto units = _unitSystem.lock();
    if (auto unit = units ? units->FindFirst([&id](const scene::UnitController& u) { return u.AssociatedGeneratorId() == id; })
                          : nullptr) {
        // The level is raised before the deposit is refreshed, so the refresh comes after the
        // change. The tier is only ever raised here, and a unit already at that tier or above is
        // left alone.
        unit->LevelUp(level);
        if (unit->Deposit) unit->Deposit->Refresh();
        if (unit->TierLevel() < tier) unit->TierLevelUp(tier);
    }
    // Asked for on each level-up that gets this far, also when the unit was found above.
    if (station && station->Units()) station->Units()->SpawnUnit(id);
    SetStatistic(id, level);
    SetStatistic(id + "_TIER", tier);
    if (!station || !station->Units()) return true;

    // One row for each counted kind: the generator type, the two statistic name patterns, and the
    // running count and highest level.
    struct Count {
        eGeneratorType type;
        const char* count;
        const char* top;
        int32_t units = 0;
        int32_t topLevel = 0;
    };
    Count counts[] = {{eGeneratorType::Truck, "D{:02}_TRUCK_COUNT", "D{:02}_TRUCK_TOP_LEVEL"},
                      {eGeneratorType::Helicopter, "D{:02}_HELICOPTER_COUNT", "D{:02}_HELICOPTERS_TOP_LEVEL"},
                      {eGeneratorType::Seaplane, "D{:02}_PLANE_COUNT", "D{:02}_PLANES_TOP_LEVEL"}};
    // Recounted from the district's units rather than added to, so the numbers do not drift.
    // Trucks at levels 5 and 8 in district 2 give D02_TRUCK_COUNT 2 and D02_TRUCK_TOP_LEVEL 8.
    for (const auto& unit : station->Units()->FindAll(HasLevel)) {
        auto unitModel = unit->Generator->GeneratorBaseModel();
        if (!unitModel) continue;
        for (Count& c : counts) {
            if (c.type != unitModel->type) continue;
            ++c.units;
            c.topLevel = std::max(c.topLevel, unit->Generator->Level());
        }
    }
    for (const Count& c : counts) {
        // fmt::runtime turns off the compile-time check, because the pattern comes from the table.
        // A pattern that does not fit the single integer argument would throw here at run time.
        SetStatistic(fmt::format(fmt::runtime(c.count), d), c.units);
        // A count of 0 is written, but the top level is then left as it was last recorded.
        if (c.units > 0) SetStatistic(fmt::format(fmt::runtime(c.top), d), c.topLevel);
    }
    return true;
}

bool GeneratorEventsListener::ApplyTank(IGeneratorController& generator)
{
    auto units = _unitSystem.lock();
    if (!units) return false;
    const auto tanks = units->FindAll([&generator](const scene::UnitController& u) {
        // Compares addresses, so it has to be the very controller the deposit holds, not another
        // one with the same id. Several units may share it, and all their deposits are refreshed.
        return u.Deposit && u.Deposit->UpgradeGenerator.get() == &generator;
    });
    if (tanks.empty()) return false;
    for (const auto& unit : tanks) unit->Deposit->Refresh();
    SetStatistic(generator.GeneratorBaseModel()->id, generator.Level());
    return true;
}

bool GeneratorEventsListener::ApplyStation(IGeneratorController& generator)
{
    auto model = generator.GeneratorBaseModel();
    if (model->category != eGeneratorCategory::Station) return false;
    switch (model->type) {
    case eGeneratorType::StationCapacity:
        SetStatistic(StatisticConstants::StationTankCapacityKey(model->DistrictNumber()), generator.Level());
        return true;
    case eGeneratorType::StationGeneration:
        SetStatistic(StatisticConstants::StationTankGenerationKey(model->DistrictNumber()), generator.Level());
        return true;
    case eGeneratorType::Station: {
        auto stations = _fireStationsSystem.lock();
        auto station = stations ? stations->FindById(model->id) : nullptr;
        // Without a station on screen nothing is refreshed or recorded. The remaining checks ask
        // for other categories, so the chain then ends without an effect.
        if (!station || !station->StationView()) return false;
        // Started, not awaited: the new model loads in its own time.
        station->RefreshView();
        if (auto moneyPerSecond = _moneyPerSecond.lock()) moneyPerSecond->Refresh();
        SetStatistic(model->id, generator.Level());
        auto calculator = generator.GeneratorCalculator();
        SetStatistic(model->id + "_TIER", calculator ? calculator->GetCurrentTier() : 0);
        return true;
    }
    // Other types in the Station category are claimed without any effect.
    default: return true;
    }
}

void GeneratorEventsListener::RefreshUnitDeposits()
{
    auto units = _unitSystem.lock();
    if (!units) return;
    // Skips units at level 0 and those without a deposit.
    for (const auto& unit : units->FindAll(HasLevel))
        if (unit->Deposit) unit->Deposit->Refresh();
}

void GeneratorEventsListener::RefreshActiveFires()
{
    auto fires = _firesSystem.lock();
    if (!fires) return;
    for (const auto& fire : fires->FindAll([](const resources::FireContainer& f) { return f.IsActive(); })) fire->Refresh();
}

void GeneratorEventsListener::UpgradeIfLevelZero(const std::vector<std::string>& ids)
{
    if (auto upgrades = _upgradesSystem.lock()) upgrades->UpgradeIfLevelZero(ids);
}

bool GeneratorEventsListener::ApplyWorkshopUpgrade(IGeneratorController& generator)
{
    auto model = generator.GeneratorBaseModel();
    if (model->category != eGeneratorCategory::Upgrade || model->type != eGeneratorType::Upgrade) return false;
    if (model->id == "UPGRADE_CONDENSER") RefreshUnitDeposits();
    else if (model->id == resources::FireContainer::SPRINKLERS_GENERATOR) RefreshActiveFires();
    else return false;
    SetStatistic(StatisticConstants::WorkshopUpgradeLvlKey(model->id), generator.Level());
    return true;
}

bool GeneratorEventsListener::ApplyResearch(IGeneratorController& generator)
{
    auto model = generator.GeneratorBaseModel();
    if (model->category != eGeneratorCategory::Research || model->type != eGeneratorType::Research) return false;
    if (model->id == "RESEARCH_CONDENSER") {
        // The upgrades are handled before the deposits are refreshed, so the refresh comes after
        // any change they make. The sprinklers branch keeps the same order for the fires.
        UpgradeIfLevelZero(_condenserRequiredUpgrades);
        RefreshUnitDeposits();
    } else if (model->id == "RESEARCH_SPRINKLERS") {
        UpgradeIfLevelZero(_sprinklersRequiredUpgrades);
        RefreshActiveFires();
    } else if (model->id == "RESEARCH_HELICOPTER") {
        UpgradeIfLevelZero(_helicopterRequiredUpgrades);
    }
    // Runs for any research, not just the three ids named above, because other generators may be
    // waiting for it.
    if (auto generators = _generatorsSystem.lock()) generators->UnlockAvailableGenerators();
    SetStatistic(StatisticConstants::LaboratoryUpgradeLvlKey(model->id), generator.Level());
    return true;
}

bool GeneratorEventsListener::ApplySquare(IGeneratorController& generator)
{
    auto model = generator.GeneratorBaseModel();
    if (model->category != eGeneratorCategory::Square || model->type != eGeneratorType::Square) return false;
    // Income is refreshed even when the square or its views cannot be found. The result of this
    // last link is not used by the caller.
    if (auto moneyPerSecond = _moneyPerSecond.lock()) moneyPerSecond->Refresh();
    auto squares = _squaresSystem.lock();
    if (auto square = squares ? squares->FindById(model->id) : nullptr)
        if (square->Views()) square->Views()->Refresh();
    return true;
}

} // namespace game::generators

/*
 * Works out two figures for a generator: how much cards reduce its cost, and how much its
 * production is raised by its station, managers and currency. Cost goes from the generator's type,
 * or the words of its id, to a card id and then to that card's bonus. Production adds the station
 * and currency bonuses and, for some currencies, scales the sum by the managers' bonus. The
 * services are locked at each use, and one that is absent adds nothing instead of failing.
 */
#include "game/generators/GeneratorBonusesService.h"

#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/MoneyCurrencyController.h"
#include "game/currencies/PartsCurrencyController.h"
#include "game/currencies/TechCurrencyController.h"
#include "game/generators/GeneratorCalculator.h"
#include "game/generators/GeneratorModel.h"
#include "game/generators/IGeneratorController.h"
#include "game/generators/IGeneratorsSystem.h"
#include "game/managers/IManagerService.h"
#include "game/stations/FireStationController.h"
#include "game/stations/IFireStationsSystem.h"
#include "meta/cards/CardBonus.h"
#include "platform/di/Container.h"

namespace game::generators {

using platform::di::Need;

platform::di::NeedList GeneratorBonusesService::Needs()
{
    // All optional, so the service can be built without any of them; each method then falls back
    // to zero for the part it cannot read.
    return {Need::Optional<currencies::ICurrenciesService>(), Need::Optional<IGeneratorsSystem>(),
            Need::Optional<stations::IFireStationsSystem>(), Need::Optional<managers::IManagerService>(),
            Need::Optional<meta::ICardsService>()};
}

void GeneratorBonusesService::Inject(platform::di::Container& container)
{
    _currenciesService = container.TryResolve<currencies::ICurrenciesService>();
    _generatorsSystem = container.TryResolve<IGeneratorsSystem>();
    _fireStationsSystem = container.TryResolve<stations::IFireStationsSystem>();
    _managersService = container.TryResolve<managers::IManagerService>();
    _cardsService = container.TryResolve<meta::ICardsService>();
}

// Prices are examined many times a frame while the badges count: the card ids are made once.
const std::string& GeneratorBonusesService::CostReductionCard(const GeneratorModel& model)
{
    // Stands for no card, and callers test for it with empty(). It is static, like the ids below,
    // because the function returns a reference that must outlive the call.
    static const std::string none;
    static const std::string truck = "MECHANIC_HANDYMAN_TRUCK";
    static const std::string helicopter = "MECHANIC_HANDYMAN_HELICOPTER";
    static const std::string plane = "MECHANIC_HANDYMAN_PLANE";
    static const std::string station = "CONSTRUCTION_OFFICER";
    static const std::string stationParts = "MECHANIC_HANDYMAN_STATION";
    static const std::string toolsSystems = "IMPROVED_TOOLS_SYSTEMS";
    static const std::string toolsPlane = "IMPROVED_TOOLS_PLANE";
    static const std::string toolsHelicopter = "IMPROVED_TOOLS_HELICOPTER";
    static const std::string toolsTruck = "IMPROVED_TOOLS_TRUCK";
    switch (model.type) {
    case eGeneratorType::Truck: return truck;
    case eGeneratorType::Helicopter: return helicopter;
    case eGeneratorType::Seaplane: return plane;
    case eGeneratorType::Station: return station;
    // Both station sub-generators share one card, which differs from the card of the station
    // itself.
    case eGeneratorType::StationCapacity:
    case eGeneratorType::StationGeneration: return stationParts;
    case eGeneratorType::Upgrade: {
        // The words of the id decide; the systems card wins over any vehicle word.
        const std::string& id = model.id;
        // A case-sensitive search anywhere in the id, so SEAPLANE also counts as PLANE. The order
        // of the tests settles ids with several words: one holding both PLANE and TRUCK gets the
        // plane card.
        const auto has = [&id](const char* word) { return id.find(word) != std::string::npos; };
        if (has("SPRINKLERS") || has("CONDENSER")) return toolsSystems;
        if (has("PLANE")) return toolsPlane;
        if (has("HELICOPTER")) return toolsHelicopter;
        if (has("TRUCK")) return toolsTruck;
        return none;
    }
    default: return none;
    }
}

// Finds the model by id first. An unknown id, an absent generators system or a model with no card
// all give 0, meaning no reduction.
float GeneratorBonusesService::GetCostReduction(const std::string& id)
{
    auto generators = _generatorsSystem.lock();
    auto generator = generators ? generators->Find(id) : nullptr;
    const GeneratorModel* model = generator ? generator->GeneratorBaseModel().get() : nullptr;
    if (!model) return 0.0f;
    const std::string& card = CostReductionCard(*model);
    // The temporary made by lock() lives until the call returns, so the service cannot vanish
    // during it. The pointer passed is null when there is no cards service.
    return card.empty() ? 0.0f : meta::CardBonus(_cardsService.lock().get(), card);
}

float GeneratorBonusesService::GetModelCostReduction(const idle::IdleGeneratorModel& model)
{
    // The generators' calculators price their own GeneratorModel: its type and id name the card directly.
    const auto* own = dynamic_cast<const GeneratorModel*>(&model);
    // Any other model class carries no generator type to choose a card by, so the registered
    // generator is looked up by id instead.
    if (!own) return GetCostReduction(model.id);
    const std::string& card = CostReductionCard(*own);
    return card.empty() ? 0.0f : meta::CardBonus(_cardsService.lock().get(), card);
}

// Only vehicles gain from a station. The path runs from the vehicle's district number to that
// district's station, its main generator and the calculator's total bonus at that generator's
// current level; a break anywhere along it gives 0.
float GeneratorBonusesService::StationBonus(const GeneratorModel& model) const
{
    if (model.category != eGeneratorCategory::Vehicle) return 0.0f;
    auto stations = _fireStationsSystem.lock();
    auto station = stations ? stations->FindByDistrict(model.DistrictNumber()) : nullptr;
    IGeneratorController* main = station ? station->MainGenerator() : nullptr;
    auto calculator = main ? main->GeneratorCalculator() : nullptr;
    return calculator ? calculator->GetTotalBonusForLevel(main->Level()) : 0.0f;
}

// The result is a fraction that the caller adds to 1, so 0 leaves production unscaled when there
// is no managers service.
float GeneratorBonusesService::ManagersBonus(const char* type) const
{
    auto managers = _managersService.lock();
    return managers ? managers->GetUnlockedManagerBonusByType(type) : 0.0f;
}

// The currency the generator yields decides the formula. With a station bonus of 2, a currency
// bonus of 1 and a managers' bonus of 0.5, Money gives 1.5 * (2 + 1) = 4.5, Tech gives 2 + 1 = 3,
// and a currency not handled here gives the station's 2. An unknown id gives 0.
float GeneratorBonusesService::GetProductionBonus(const std::string& id)
{
    auto generators = _generatorsSystem.lock();
    auto generator = generators ? generators->Find(id) : nullptr;
    auto model = generator ? generator->GeneratorBaseModel() : nullptr;
    if (!model) return 0.0f;
    const float station = StationBonus(*model);
    auto currencies = _currenciesService.lock();
    static const std::string none;
    // A model without static data is compared using the static fallback, which avoids
    // dereferencing null and lets the reference bind without a copy.
    const std::string& currency = model->generatorStaticModel ? model->generatorStaticModel->currencyId : none;
    if (currency == "Money") {
        auto money = currencies ? currencies->Money() : nullptr;
        // The managers' factor covers the station bonus as well as the currency's, so the sum must
        // be formed before multiplying.
        return (1.0f + ManagersBonus(PROFITS_TYPE)) * (station + (money ? money->GetBonus() : 0.0f));
    }
    // The same constant serves as the currency id here and as the manager type below, so changing
    // it affects both lookups.
    if (currency == PARTS_TYPE) {
        auto parts = currencies ? currencies->Parts() : nullptr;
        return (1.0f + ManagersBonus(PARTS_TYPE)) * (station + (parts ? parts->GetBonus() : 0.0f));
    }
    // Managers have no part in this currency: the two bonuses are simply added.
    if (currency == "Tech") {
        auto tech = currencies ? currencies->Tech() : nullptr;
        return station + (tech ? tech->GetBonus() : 0.0f);
    }
    // Other currencies have no bonus source here, so only the station counts, and that is 0 for
    // anything but a vehicle.
    return station;
}

} // namespace game::generators

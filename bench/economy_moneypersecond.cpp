// Money per second's Refresh over real squares and buildings, beside a plain loop over flat arrays of the
// same levels, tier tables and building states computing the same sum. Two cities: the four shipped
// districts (the shipped balance, every square unlocked at varied levels, four buildings per square as the
// scenes place them) and one built in code of 10 districts x 20 squares x 8 buildings with one building in
// eight burning.

#include "bench/support/SideBySide.h"
#include "game/buildings/BuildingsModuleInstaller.h"
#include "game/buildings/IBuildingMarkers.h"
#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/MoneyPerSecondService.h"
#include "game/generators/GeneratorModel.h"
#include "game/generators/GeneratorStaticModel.h"
#include "game/generators/GeneratorsModuleInstaller.h"
#include "game/generators/IGeneratorEventsListener.h"
#include "game/generators/IGeneratorStaticModelService.h"
#include "game/generators/IGeneratorsSystem.h"
#include "game/globals/IGlobalsService.h"
#include "game/idle/IIdleGeneratorCostReductionService.h"
#include "game/idle/IIdleGeneratorCurrencyService.h"
#include "game/idle/IIdleGeneratorProductionBonusService.h"
#include "game/models/FireStaticModel.h"
#include "game/squares/ISquareView.h"
#include "game/squares/SquareController.h"
#include "game/squares/SquaresModuleInstaller.h"
#include "kernel/json/JsonSystem.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/Preferences.h"
#include "platform/json/OrderedMap.h"
#include "scene/listeners/CityEventsListeners.h"
#include "scene/points/PointsSubController.h"
#include "server/gamedata/JsonTarget.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

using game::buildings::IBuildingController;

// Both bonuses are zero, so nothing from the idle services scales the cost or income of a square.
// FlatSum mirrors this with its constant last factor, 1.f + 0.f; a nonzero production bonus here
// would have to be carried into that factor too, or Ready would see two different sums.
struct NoBonus final : game::idle::IIdleGeneratorCostReductionService, game::idle::IIdleGeneratorProductionBonusService {
    using Interfaces = platform::di::TypeList<game::idle::IIdleGeneratorCostReductionService,
                                              game::idle::IIdleGeneratorProductionBonusService>;
    // The parameter is left unnamed because the answer is the same for every generator id.
    float GetCostReduction(const std::string&) override { return 0; }
    float GetProductionBonus(const std::string&) override { return 0; }
};
// Says yes to any price and records no spending, so the generators can be wired up without a real
// currency behind them. The city sets its levels directly on the models and never buys them.
struct FreeWallet final : game::idle::IIdleGeneratorCurrencyService {
    bool CanAffordCurrencyPrice(const std::string&, double) override { return true; }
    void SpendAmount(const std::string&, double, const std::string&) override {}
};
struct NoListener final : game::generators::IGeneratorEventsListener {
    void OnGeneratorLevelUp(game::generators::IGeneratorController&) override {}
};
// BASE_INCOME is the one key with a value. Its 1.0 is the same number FlatSum starts from, so the
// two must change together. Other keys read as 0.0, and there are no string globals at all.
struct Globals final : game::IGlobalsService {
    double GetFloat(const std::string& key) const override { return key == "BASE_INCOME" ? 1.0 : 0.0; }
    std::optional<std::string> GetString(const std::string&) const override { return std::nullopt; }
};
// Fills the container's binding for the currencies without creating one: each controller getter
// returns null, the persistent data is a default-made model, and loading or resetting does
// nothing.
struct NoCurrencies final : game::currencies::ICurrenciesService {
    std::shared_ptr<game::currencies::MoneyCurrencyController> Money() const override { return nullptr; }
    std::shared_ptr<game::currencies::PartsCurrencyController> Parts() const override { return nullptr; }
    std::shared_ptr<game::currencies::TechCurrencyController> Tech() const override { return nullptr; }
    std::shared_ptr<game::premium::GemsController> Gems() const override { return nullptr; }
    void Initialize() override {}
    void Dispose() override {}
    std::shared_ptr<game::currencies::ICurrencyController> GetCurrencyController(const std::string&) const override
    {
        return nullptr;
    }
    game::currencies::CurrenciesPersistentModel GeneratePersistentData() override { return {}; }
    void LoadPersistentData(const game::currencies::CurrenciesPersistentModel&) override {}
    void ResetCurrencies() override {}
};
// One template stands in for both the money and the parts marker pools, which differ only in their
// view type PORT and interface POOL. Spawn gives null, so no view exists behind a building and
// Despawn has nothing to release.
template <class PORT, class POOL>
struct NoMarkers final : POOL {
    void Initialize() override {}
    void Dispose() override {}
    PORT* Spawn() override { return nullptr; }
    void Despawn(PORT*) override {}
};
// Written out by hand rather than through NoMarkers because this interface names its methods
// differently and takes the building to glow on.
struct NoGlow final : game::buildings::IBuildingGlowPoolService {
    void Initialize() override {}
    void Dispose() override {}
    game::buildings::IBuildingGlowView* SpawnGlow(IBuildingController&) override { return nullptr; }
    void DespawnGlow(game::buildings::IBuildingGlowView*) override {}
};
struct NoBuildMarker final : game::squares::ISquareBuildPool {
    void Initialize() override {}
    void Dispose() override {}
    game::squares::ISquareBuildView* Spawn() override { return nullptr; }
    void Despawn(game::squares::ISquareBuildView*) override {}
};
// Generator records held in memory, filled by CodeCity before the service is handed to the
// container. The map is keyed by each record's own id, and lookups return the shared record
// itself, not a copy.
struct CodeRecords final : game::generators::IGeneratorStaticModelService {
    platform::json::OrderedMap<std::string, std::shared_ptr<game::generators::GeneratorStaticModel>> records;
    std::vector<std::string> GeneratorIds() const override
    {
        std::vector<std::string> ids;
        for (const auto& [id, r] : records) ids.push_back(id);
        return ids;
    }
    // An unknown id gives null, not an exception.
    std::shared_ptr<game::generators::GeneratorStaticModel> FindGeneratorStaticModel(const std::string& id) const override
    {
        auto it = records.find(id);
        return it == records.end() ? nullptr : it->second;
    }
};

// One square as flat data: what the plain loop reads.
struct FlatSquare {
    // Must equal the level written to the generator's model, since both sums are worked out from
    // it.
    int32_t level;
    double baseProduction;
    double growProduction;
    // Expected in ascending order: FlatSum stops at the first entry above the level and doesn't
    // look further.
    std::vector<int32_t> bonusLevels;
    std::vector<float> bonusMultipliers;
    // A range of indices into City::states rather than a pointer, because that vector keeps
    // growing, and may move its storage, while later squares are added.
    size_t firstBuilding, buildingCount;
};

// Ready compares this result with the service's by exact inequality, with no tolerance. The mix of
// float and double, the order of the factors and the order of the additions are therefore part of
// the contract: a rewrite that is equal on paper but rounds differently can make the rows be
// skipped.
double FlatSum(const std::vector<FlatSquare>& squares, const std::vector<uint8_t>& states)
{
    // The base income, matching BASE_INCOME in Globals.
    double perSecond = 1.0;
    for (const FlatSquare& s : squares) {
        // A square at level zero or below earns nothing, and its buildings are not looked at.
        if (s.level <= 0) continue;
        int32_t tier = 0;
        // Finds the index of the last threshold the level has reached. With thresholds 1, 10, 25,
        // 50, level 29 gives tier 2 and level 57 gives tier 3. An empty list, or a level below the
        // first threshold, leaves tier 0.
        for (size_t i = 0; i < s.bonusLevels.size() && s.bonusLevels[i] <= s.level; ++i) tier = static_cast<int32_t>(i);
        float tierBonus = 1.f;
        // Multipliers build up over the tiers from 0 through the reached one: with 1, 2, 2, 3,
        // tier 2 gives 4 and tier 3 gives 12. The loop runs at least once, so an empty multiplier
        // list makes the bonus, and the square's income, zero. A tier past the end of the list
        // uses the last multiplier again.
        for (int32_t t = 0; t <= tier; ++t)
            tierBonus *= s.bonusMultipliers.empty()
                             ? 0.f
                             : s.bonusMultipliers[std::min<size_t>(static_cast<size_t>(t), s.bonusMultipliers.size() - 1)];
        // Growth is linear in the level, and level 1 gives exactly the base production. For the
        // second square of CodeCity, base 5, growth 1 and level 57 give 5 * 57, and the tier bonus
        // of 12 makes it 3420.
        const double p = s.baseProduction * (s.growProduction * (static_cast<double>(s.level) - 1.0) + 1.0) *
                         static_cast<double>(tierBonus) * static_cast<double>(1.f + 0.f);
        int unlocked = 0, burning = 0;
        for (size_t b = s.firstBuilding; b < s.firstBuilding + s.buildingCount; ++b) {
            // A locked building counts in neither number, so it doesn't dilute the burning share.
            if (states[b] == 1) continue; // LOCKED
            ++unlocked;
            if (states[b] == 3) ++burning; // ON_FIRE
        }
        // The test avoids dividing by zero when a square has no unlocked building; such a square
        // keeps its full income.
        const float share = unlocked > 0 ? static_cast<float>(burning) / static_cast<float>(unlocked) : 0.0f;
        // Fire takes away income in proportion to the share of unlocked buildings burning. With 1
        // of 7 on fire, an income of 3420 adds about 2931.4.
        perSecond += p - p * share;
    }
    return perSecond;
}

// One application serves both cities: the engine holds one at a time.
void EnsureApplication()
{
    // Made on the first call and kept until the program exits. Each City calls this inside its
    // constructor, so the application is complete before that static city is. Static objects are
    // destroyed in reverse order of completion, so the cities go first and the application
    // outlives them.
    static std::unique_ptr<platform::engine::Application> app = [] {
        platform::engine::ApplicationOptions options;
        options.consoleLog = false;
        return std::make_unique<platform::engine::Application>(options);
    }();
}

// The same city twice: live objects in the container, and flat and states as the copy FlatSum
// reads. The constructor fills both in one pass. Nothing links them afterwards, so a later change
// to a level or a building on one side has to be made on the other.
struct City {
    std::shared_ptr<platform::di::Container> container;
    std::shared_ptr<game::currencies::IMoneyPerSecondService> service;
    std::vector<FlatSquare> flat;
    // One code per building in creation order: 1 locked, 2 unlocked, 3 on fire. FlatSquare ranges
    // point into it.
    std::vector<uint8_t> states;

    City(std::shared_ptr<game::generators::IGeneratorStaticModelService> records, const std::vector<int>& squaresPerDistrict,
         int buildingsPerSquare, int burningEvery)
    {
        EnsureApplication();
        container = platform::di::Container::Create();
        auto& c = *container;
        c.Install<game::generators::GeneratorsModuleInstaller>();
        c.Bind<game::generators::IGeneratorStaticModelService>().FromInstance(records);
        c.Bind<game::idle::IIdleGeneratorCostReductionService, game::idle::IIdleGeneratorProductionBonusService>()
            .FromInstance(std::make_shared<NoBonus>());
        c.Bind<game::idle::IIdleGeneratorCurrencyService>().FromInstance(std::make_shared<FreeWallet>());
        c.Bind<game::generators::IGeneratorEventsListener>().FromInstance(std::make_shared<NoListener>());
        c.Install<game::buildings::BuildingsModuleInstaller>();
        c.BindInterfacesTo<scene::GlobalBuildingEventsListener>().AsSingle();
        c.Bind<game::buildings::IBuildingMoneyPool>().FromInstance(
            std::make_shared<NoMarkers<game::buildings::IBuildingMoneyView, game::buildings::IBuildingMoneyPool>>());
        c.Bind<game::buildings::IBuildingPartsPool>().FromInstance(
            std::make_shared<NoMarkers<game::buildings::IBuildingPartsView, game::buildings::IBuildingPartsPool>>());
        c.Bind<game::buildings::IBuildingGlowPoolService>().FromInstance(std::make_shared<NoGlow>());
        c.Install<game::squares::SquaresModuleInstaller>();
        c.BindInterfacesTo<scene::SquaresEventsGlobalListener>().AsSingle();
        c.Bind<game::squares::ISquareBuildPool>().FromInstance(std::make_shared<NoBuildMarker>());
        c.BindFactory<scene::PointsSubController::Factory>();
        c.Bind<game::currencies::ICurrenciesService>().FromInstance(std::make_shared<NoCurrencies>());
        c.Bind<game::IGlobalsService>().FromInstance(std::make_shared<Globals>());
        c.Bind<game::currencies::IMoneyPerSecondService>().To<game::currencies::MoneyPerSecondService>().AsSingle();
        // On failure service stays null and flat stays empty. Ready tests the service, so the rows
        // are skipped instead of timing half a city.
        if (!c.Build()) return;
        auto generators = c.Resolve<game::generators::IGeneratorsSystem>();
        auto buildings = c.Resolve<game::buildings::IBuildingsSystem>();
        auto squares = c.Resolve<game::squares::ISquaresSystem>();
        service = c.Resolve<game::currencies::IMoneyPerSecondService>();
        // Runs before the first square is created, because the loop below reads each square's
        // generator and its static record straight away.
        generators->Initialize();
        // Numbers the buildings across the whole city, not per square. Both the levels and the
        // choice of burning buildings come from it, so every run builds the same city.
        int counter = 0;
        for (size_t d = 0; d < squaresPerDistrict.size(); ++d) {
            for (int s = 1; s <= squaresPerDistrict[d]; ++s) {
                auto square = squares->Create(static_cast<int>(d) + 1, s);
                // A square that can't be created is left out of the flat data too, and the counter
                // doesn't move, so both sides still describe the same squares.
                if (!square) continue;
                auto* generator = square->Progress()->Generator();
                // Spreads levels over 1 to 60. With 8 buildings per square the counter is 0, 8, 16
                // at the first three squares, giving levels 1, 57 and 53; with 4 per square it
                // gives 1, 29 and 57.
                const int32_t level = 1 + (counter * 7) % 60;
                // Written straight to the model, so no upgrade is bought and no price is checked.
                generator->GeneratorBaseModel()->level = level;
                const auto& record = *generator->GeneratorBaseModel()->staticModel;
                // Built before this square's buildings are added, so states.size() is the index
                // its first building will get. The initialisers go by position and must follow the
                // field order of FlatSquare.
                FlatSquare f{level,          record.baseProduction, record.growProduction, record.bonusLevels,
                             record.bonusMultipliers, states.size(), static_cast<size_t>(buildingsPerSquare)};
                for (int b = 1; b <= buildingsPerSquare; ++b, ++counter) {
                    auto building = buildings->Create(fmt::format("{}_B{:02}", square->Id(), b), static_cast<int>(d) + 1);
                    uint8_t state = 1;
                    // All but the last building of a square are unlocked, so every square tests
                    // the locked case: 4 buildings give 3 unlocked and 1 locked.
                    if (b <= buildingsPerSquare - 1) {
                        building->Unlock();
                        state = 2;
                        // The first test also guards the modulo, since a burningEvery of 0 means
                        // no fires. With 8 buildings and burningEvery 8, the multiples of 8 fall
                        // on the first building of each square, giving 1 burning out of 7
                        // unlocked.
                        if (burningEvery > 0 && counter % burningEvery == 0) {
                            building->SetOnFire();
                            state = 3;
                        }
                    } else {
                        building->Lock();
                    }
                    square->Buildings()->Add(building);
                    // Pushed once per building whatever its state, which keeps the index ranges in
                    // FlatSquare aligned.
                    states.push_back(state);
                }
                flat.push_back(std::move(f));
            }
        }
    }
};

// Loads the game's balance from the content folder into a FireStaticModel, with its preferences
// kept under the given folder. Gives null when the model refuses the data.
std::shared_ptr<game::FireStaticModel> ShippedBalance(const std::filesystem::path& folder)
{
    struct BundleReply {
        std::shared_ptr<server::gamedata::GameStaticModel> gameData;
        static void JsonFields(platform::json::FieldList<BundleReply>& f) { f.Field("gameData", &BundleReply::gameData); }
    };
    auto model = std::make_shared<game::FireStaticModel>();
    model->SetServices(std::make_shared<kernel::JsonSystem>(nullptr), nullptr, nullptr);
    model->SetPreferences(std::make_shared<platform::engine::Preferences>(folder.string()));
    std::ifstream in(std::string(FIRE_CONTENT_DIR) + "/gamedata/gamedata.json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // gameData starts out pointing at model, the same object this function returns on success.
    BundleReply reply{model};
    if (!model->SetAndSave(server::gamedata::JsonTarget::Of(reply), "bundle", "crc", text.str())) return nullptr;
    return model;
}

// The city built, and both sides agree on its sum; else the row is skipped with the reason.
bool Ready(benchmark::State& state, City& city)
{
    // Skipping needs the caller to return as well, which is why this answers with a bool instead
    // of only marking the state.
    if (!city.service) {
        state.SkipWithError("the city did not build");
        return false;
    }
    // Runs before the timed loop begins, so neither this first Refresh nor the comparison is part
    // of the measurement.
    city.service->Refresh();
    if (city.service->MoneyPerSecond() != FlatSum(city.flat, city.states)) {
        state.SkipWithError("the two sums differ");
        return false;
    }
    return true;
}

// Times one side alone. The branch on flat sits inside the loop for both sides, so each pays the
// same small cost for it.
void Run(benchmark::State& state, City& city, bool flat)
{
    if (!Ready(state, city)) return;
    for (auto _ : state) {
        if (flat) {
            benchmark::DoNotOptimize(FlatSum(city.flat, city.states));
        } else {
            city.service->Refresh();
            benchmark::DoNotOptimize(city.service->MoneyPerSecond());
        }
    }
    // The squares really created, which may be fewer than asked for.
    state.counters["squares"] = static_cast<double>(city.flat.size());
}

City& ShippedCity()
{
    // The process id in the name keeps two runs at the same time from sharing preferences. The
    // static order matters: the balance needs this folder, and the city needs the balance.
    static const auto folder = std::filesystem::temp_directory_path() / ("bench_mps_" + std::to_string(::getpid()));
    static std::shared_ptr<game::FireStaticModel> balance = [] {
        std::filesystem::create_directories(folder);
        return ShippedBalance(folder);
    }();
    // The balance itself serves as the generator record service. The arguments ask for 28 squares
    // in four districts with 4 buildings each, and the final 0 means nothing burns, so this city
    // exercises the path where the burning share is zero.
    static City city(balance, {6, 7, 7, 8}, 4, 0);
    return city;
}

City& CodeCity()
{
    // The records come from a lambda called on the spot, so they are made once, with the static
    // city. The district list uses parentheses on purpose: ten entries of 20 squares, where braces
    // would mean two districts of 10 and 20. In all that asks for 200 squares and 1600 buildings.
    static City city(
        [] {
            auto records = std::make_shared<CodeRecords>();
            for (int d = 1; d <= 10; ++d)
                for (int s = 1; s <= 20; ++s) {
                    auto r = std::make_shared<game::generators::GeneratorStaticModel>();
                    r->id = fmt::format("D{:02}_S{:02}", d, s);
                    r->type = "Square";
                    r->districtNumber = d;
                    r->maxLevel = 100;
                    r->currencyId = "Money";
                    r->buildCost = 10;
                    r->baseCost = 10;
                    r->growCost = 0.2;
                    // Runs from 4 in the first square to 50 in the last, so squares differ in
                    // income as well as in level.
                    r->baseProduction = d * 3.0 + s;
                    // A growth of 1 makes the level factor equal the level itself.
                    r->growProduction = 1.0;
                    r->bonusLevels = {1, 10, 25, 50};
                    r->bonusMultipliers = {1.f, 2.f, 2.f, 3.f};
                    records->records.insert_or_assign(r->id, r);
                }
            return records;
        }(),
        std::vector<int>(10, 20), 8, 8);
    return city;
}

// Both sides timed in turn within each iteration, so the ratio is the one they saw at the same moment
// (the machine's speed drifts over seconds, and rows timed apart can catch it in different moods).
void RunSideBySide(benchmark::State& state, City& city)
{
    if (!Ready(state, city)) return;
    // The service goes first and the flat loop second. Each callback does the same work as one
    // iteration of Run for that side.
    bench::SideBySide(
        state,
        [&city] {
            city.service->Refresh();
            benchmark::DoNotOptimize(city.service->MoneyPerSecond());
        },
        [&city] { benchmark::DoNotOptimize(FlatSum(city.flat, city.states)); }, 4);
    state.counters["squares"] = static_cast<double>(city.flat.size());
}

// The city is an argument, so it is built, on first use, before Run starts timing. Later rows
// reuse it, and a city whose rows are filtered out is never built.
void BM_Refresh_ShippedDistricts(benchmark::State& state) { Run(state, ShippedCity(), false); }
void BM_FlatLoop_ShippedDistricts(benchmark::State& state) { Run(state, ShippedCity(), true); }
void BM_Refresh_City10x20x8(benchmark::State& state) { Run(state, CodeCity(), false); }
void BM_FlatLoop_City10x20x8(benchmark::State& state) { Run(state, CodeCity(), true); }
BENCHMARK(BM_Refresh_ShippedDistricts);
BENCHMARK(BM_FlatLoop_ShippedDistricts);
BENCHMARK(BM_Refresh_City10x20x8);
BENCHMARK(BM_FlatLoop_City10x20x8);
void BM_RefreshBesideFlatLoop_ShippedDistricts(benchmark::State& state) { RunSideBySide(state, ShippedCity()); }
void BM_RefreshBesideFlatLoop_City10x20x8(benchmark::State& state) { RunSideBySide(state, CodeCity()); }
BENCHMARK(BM_RefreshBesideFlatLoop_ShippedDistricts);
BENCHMARK(BM_RefreshBesideFlatLoop_City10x20x8);

} // namespace

BENCHMARK_MAIN();

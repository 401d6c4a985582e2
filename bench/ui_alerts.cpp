// The main screen's badges recomputed once on a full city: 12 districts bound with their stations of 8
// vehicles each, 30 researches, 60 workshop upgrades, a prestige, and 20 quests through a fake quest port,
// on the real generator, district and station modules. Beside it, a plain loop over flat arrays applying
// the same tests and the same price formula. The badges' recomputation must not allocate: a run that does
// is reported as an error.
// Beside them, the generator module's query path (floor_*), the reads a count would make afresh without
// kept records (live_reads_*: the districts' fires by name and the station nearest the focus), and the one
// of those every count still makes (live_station_*: the station nearest the focus).

#include "bench/support/CountingAllocator.h"
#include "bench/support/SideBySide.h"
#include "tests/game/eco_Fixture.h"

#include "game/prestige/IPrestigeService.h"
#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/MoneyCurrencyController.h"
#include "game/generators/GeneratorCalculator.h"
#include "game/generators/GeneratorRequirementsSubController.h"
#include "game/generators/IGeneratorController.h"
#include "game/researches/IResearchesSystem.h"
#include "game/researches/ResearchController.h"
#include "game/stations/FireStationController.h"
#include "game/stations/ClosestFireStation.h"
#include "game/stations/IFireStationsSystem.h"
#include "game/models/StatisticConstants.h"
#include "meta/statistics/IStatisticsSystem.h"
#include "scene/ICameraService.h"
#include "game/upgrades/UpgradeController.h"
#include "game/researches/ResearchesModuleInstaller.h"
#include "game/upgrades/IUpgradesSystem.h"
#include "game/upgrades/UpgradesModuleInstaller.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "ui/mainmenu/FireMainMenu.h"
#include "ui/alerts/Alert.h"
#include "ui/alerts/DistrictsAlertsCalculator.h"
#include "ui/alerts/FireStationAlertsCalculator.h"
#include "ui/alerts/LaboratoryAlertsCalculator.h"
#include "ui/alerts/PrestigeAlertsCalculator.h"
#include "ui/alerts/QuestsAlertsCalculator.h"
#include "tests/ui/alerts_QuestFakes.h"
#include "ui/alerts/WorkshopAlertsCalculator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <glm/geometric.hpp>

namespace {

// Both forms of the city are sized from these constants: Fill loops over them for the real modules
// and the benchmark for its flat arrays. A count typed by hand on one side would leave the two
// comparing different amounts of work.
constexpr int kDistricts = 12;
constexpr int kVehicles = 8;
constexpr int kResearches = 30;
constexpr int kUpgrades = 60;
constexpr int kQuests = 20;

// The generators' wallet without the record of every price asked, which would grow for ever.
class QuietWallet final : public gen_test::FakeCurrency {
public:
    bool CanAffordCurrencyPrice(const std::string& currencyId, double amount) override
    {
        // A currency with no entry in wallets cannot be afforded, even at a price of 0. The find
        // leaves the map unchanged, where operator[] would insert a missing key and allocate. A
        // price equal to the balance is affordable, as in Open.
        auto it = wallets.find(currencyId);
        return it != wallets.end() && it->second >= amount;
    }
};

// Constant answers with no state, so the prestige rule gets the same input at each recomputation.
// LevelUp refuses, which keeps the level at 3 for the whole run.
class Prestige final : public game::IPrestigeService {
public:
    std::int32_t Level() const override { return 3; }
    float CurrenciesMultiplier() const override { return 1.0f; }
    bool CanPrestige() const override { return true; }
    void Initialize() override {}
    void Dispose() override {}
    // At the level reported above this gives 1000 * 3 = 3000, the figure the plain loop writes out
    // as a literal. A change here has to be repeated there.
    double GetLevelUpCost(std::int32_t level) const override { return 1000.0 * level; }
    double GetProgressMinimunValueRequired(std::int32_t) const override { return 0; }
    double GetProgressValue() const override { return 0; }
    double GetRewardAtMiniumValue(std::int32_t) const override { return 0; }
    double GetRewardAtValue(double, std::int32_t) const override { return 0; }
    float GetCurrenciesMultiplier(double) const override { return 1.0f; }
    bool LevelUp() override { return false; }
    game::PrestigePersistentModel GeneratePersistenData() const override { return {}; }
    void LoadPersistentData(const game::PrestigePersistentModel&) override {}
};

// Supplies the group names and no models. The quests themselves live in the QuestGroups fake of
// FullCity, under the same two names.
class QuestData final : public meta::IQuestDataService {
public:
    std::vector<std::string> groups{"QG_EMPTY", "QG_WEEK"};
    std::shared_ptr<server::gamedata::QuestStaticModel> GetQuestDefinition(const std::string&) override { return nullptr; }
    std::shared_ptr<server::gamedata::QuestDynamicModel> GetQuestServerModel(const std::string&) override { return nullptr; }
    // Returns a reference to the member, so a call copies no strings and allocates nothing. The
    // reference is good for as long as this object lives.
    const std::vector<std::string>& GetQuestGroupList() override { return groups; }
    std::shared_ptr<server::gamedata::QuestGroupDynamicModel> GetQuestGroupServerModel(const std::string&) override
    {
        return nullptr;
    }
};
using alerts_test::QuestGroups;

// The tests' economy with the laboratory and the workshop, filled as a late game holds it.
class FullCity final : public eco_test::Economy {
public:
    // The wallet is replaced on construction, before Fill runs SetUp and Build, so the quiet one
    // is already in place when the economy is put together.
    FullCity() { wallet = std::make_shared<QuietWallet>(); }
    // The fixture's test body has to be defined before the class can be created as a plain object.
    // The benchmarks run no test: they call SetUp through Fill and TearDown through Clear.
    void TestBody() override {}
    // Adds the modules of the two systems that Fill resolves and initializes after Build.
    void InstallMore(platform::di::Container& c) override
    {
        c.Install<game::ResearchesModuleInstaller>();
        c.Install<game::UpgradesModuleInstaller>();
    }

    // The order matters: the records are written first, Build then makes the container, the two
    // systems are initialized, and only then are districts opened and bound. Vehicles, researches
    // or upgrades recorded after Build would come too late for what was built from the records.
    void Fill()
    {
        SetUp();
        // Starts at 3 because SetUp has to have provided districts 1 and 2. The next loop indexes
        // stations from 0 to 11, so all twelve must exist by then.
        for (int d = 3; d <= kDistricts; ++d) AddDistrict(d, 1000.0 * d);
        for (int d = 1; d <= kDistricts; ++d) {
            auto& station = *records->stations[static_cast<size_t>(d - 1)];
            for (int v = 1; v <= kVehicles; ++v) {
                // District 3, vehicle 2 becomes D03_TRUCK_02. The requirement below must be
                // formatted in exactly the same way, or it would name a generator that does not
                // exist.
                const std::string id = fmt::format("D{:02}_TRUCK_{:02}", d, v);
                auto& r = generatorRecords->Add(id, "Truck", 50.0 * v);
                r.districtNumber = d;
                // Each vehicle but the first needs the one before it at level 1, so D03_TRUCK_02
                // waits for D03_TRUCK_01. The ids and levels are parallel lists and must keep the
                // same length.
                if (v > 1) {
                    r.requiredGeneratorsIds = {fmt::format("D{:02}_TRUCK_{:02}", d, v - 1)};
                    r.requiredGeneratorsLevels = {1};
                }
                station.vehicles.push_back(id);
            }
        }
        for (int i = 1; i <= kResearches; ++i) {
            auto& r = generatorRecords->Add(fmt::format("LAB_{:02}", i), "Research", 100.0 * i);
            r.maxLevel = 10;
            // The researches form one chain across the whole laboratory, LAB_02 needing LAB_01 at
            // level 1 and so on. The upgrades below have no requirement, so price and cap alone
            // decide for them.
            if (i > 1) {
                r.requiredGeneratorsIds = {fmt::format("LAB_{:02}", i - 1)};
                r.requiredGeneratorsLevels = {1};
            }
        }
        for (int i = 1; i <= kUpgrades; ++i) generatorRecords->Add(fmt::format("WS_{:02}", i), "Upgrade", 40.0 * i).maxLevel = 20;
        Build();
        container->Resolve<game::IResearchesSystem>()->Initialize();
        container->Resolve<game::IUpgradesSystem>()->Initialize();
        for (int d = 1; d <= kDistricts; ++d) {
            auto district = districts->FindByNumber(d);
            // The flat districts are all marked unlocked, so any that is still locked is opened
            // here to match them.
            if (!district->IsUnlocked()) district->UnlockFree();
            BindDistrict(d);
            // 20 fires per district number, from 20 in district 1 to 240 in district 12. The flat
            // districts carry the same figures.
            statistics->doubles[fmt::format("FIRES_EXTINGUISED_DISTRICT_{:02}", d)] = 20.0 * d;
        }
        wallet->wallets["Money"] = 5000.0;
        quests->Group("QG_EMPTY");
        // The condition holds for q = 0, 3, 6, 9, 12, 15 and 18, so 7 of the 20 quests get true.
        // The plain loop's completed array uses the same test.
        for (int q = 0; q < kQuests; ++q) quests->AddQuest("QG_WEEK", q % 3 == 0);
    }
    void Clear() { TearDown(); }
    platform::engine::Application& App() { return *app; }
    platform::di::Container& Services() { return *container; }
    // A badge under `parent` with its label, its animator and the counting rule beneath it.
    template <class T>
    T* Calculator(const char* name, platform::engine::Transform* parent = nullptr)
    {
        // With a null parent the badge is created without one. The first benchmark does that,
        // while the second hangs its badges under the main menu.
        auto* badge = platform::engine::GameObject::Create(name, parent);
        auto controller = std::make_shared<platform::engine::AnimatorController>();
        controller->AddParameter(ui::Alert::IS_VISIBLE, platform::engine::AnimatorParameterType::Bool);
        // Hidden is the default state, so a new badge starts there. SetDefaultState takes what
        // AddState returns, which is why the two calls are nested.
        controller->SetDefaultState(controller->AddState("Hidden", 1.0f));
        controller->AddState("Shown", 1.0f);
        badge->AddComponent<platform::engine::Animator>()->SetController(controller);
        platform::engine::GameObject::Create("Label", badge->transform())->AddComponent<platform::ui::Text>();
        auto* calculator = platform::engine::GameObject::Create("Calculator", badge->transform())->AddComponent<T>();
        calculator->Inject(*container);
        // The alert is added last, once the animator, the label and the injected calculator are
        // all in place on the badge or beneath it.
        badge->AddComponent<ui::Alert>();
        return calculator;
    }

    std::shared_ptr<QuestGroups> quests = std::make_shared<QuestGroups>();
};

// The flat form: one row per generator, the price formula of the generators, the tests of the rules.
struct Row {
    // The index counts within the vector that holds the row itself, so a row moved to another
    // vector, or to another position, needs its index worked out again.
    int level, maxLevel, required; // index of the required row, or -1
    int requiredLevel;
    double buildCost, baseCost, growCost;
};
double Cost(const Row& r, int level)
{
    // Levels 0 and 1 cost the build price, and growth starts at level 2. With a base of 10 and a
    // growth of 0.15, level 2 costs 10 * 1.15 = 11.5 and level 3 costs 10 * 1.15^2 = 13.225.
    return level < 2 ? r.buildCost : r.baseCost * std::pow(1.0 + r.growCost, static_cast<double>(level) - 1.0);
}
bool Open(const std::vector<Row>& rows, const Row& r, double money)
{
    // At the cap there is no next level to price, so the row is closed whatever the money.
    if (r.level >= r.maxLevel) return false;
    // The test for -1 must come first: cast to size_t, it would become a huge index far outside
    // the vector.
    if (r.required >= 0 && rows[static_cast<size_t>(r.required)].level < r.requiredLevel) return false;
    return Cost(r, r.level + 1) <= money;
}

// Runs in three stages over one city: an uncounted warm-up, a separate timing of the floor and
// live reads against the plain loop, and the side-by-side run, in which the allocations of the
// badges are counted.
void BM_BadgesRecomputation_BesidePlainLoop(benchmark::State& state)
{
    FullCity city;
    city.Fill();
    auto* station = city.Calculator<ui::FireStationAlertsCalculator>("StationAlert");
    auto* districts = city.Calculator<ui::DistrictsAlertsCalculator>("DistrictsAlert");
    auto* laboratory = city.Calculator<ui::LaboratoryAlertsCalculator>("LabAlert");
    auto* workshop = city.Calculator<ui::WorkshopAlertsCalculator>("WorkshopAlert");
    auto* prestige = city.Calculator<ui::PrestigeAlertsCalculator>("PrestigeAlert");
    // Assigned after Calculator has injected the container's services, so that the fake replaces
    // whatever the injection left in this field. The quest services below are set in the same way.
    prestige->_prestigeService = std::make_shared<Prestige>();
    auto* quests = city.Calculator<ui::QuestsAlertsCalculator>("QuestsAlert");
    quests->_questDataService = std::make_shared<QuestData>();
    quests->_questsSystem = city.quests;
    int counted = 0;
    // One recomputation is all six calculators asked once. The sum goes to a variable outside the
    // lambda and through DoNotOptimize, so the compiler cannot drop the calls.
    auto subject = [&] {
        counted = station->CalculateNumberOfAlerts() + districts->CalculateNumberOfAlerts() +
                  laboratory->CalculateNumberOfAlerts() + workshop->CalculateNumberOfAlerts() +
                  prestige->CalculateNumberOfAlerts() + quests->CalculateNumberOfAlerts();
        benchmark::DoNotOptimize(counted);
    };

    // The same city as flat arrays.
    std::vector<glm::vec3> stationPoints(kDistricts, glm::vec3(-30, 8, 0));
    std::vector<Row> stationRows, vehicles, researches, upgrades;
    for (int d = 0; d < kDistricts; ++d) {
        // Three rows per district, for the station's main generator and the two of its deposit.
        // They start at level 1, so the next level costs 11.5, and the loop below finds them at
        // best * 3 + g.
        for (int g = 0; g < 3; ++g) stationRows.push_back({1, 100, -1, 0, 10.0, 10.0, 0.15});
        for (int v = 0; v < kVehicles; ++v)
            vehicles.push_back({0, 100, v > 0 ? d * kVehicles + v - 1 : -1, 1, 50.0 * (v + 1), 10.0, 0.15});
    }
    // The first research has no requirement and the others point to the row before them. With all
    // levels at 0 only the first is open, at a price of 100.
    for (int i = 0; i < kResearches; ++i) researches.push_back({0, 10, i > 0 ? i - 1 : -1, 1, 100.0 * (i + 1), 10.0, 0.15});
    for (int i = 0; i < kUpgrades; ++i) upgrades.push_back({0, 20, -1, 0, 40.0 * (i + 1), 10.0, 0.15});
    struct District {
        // firesByLevel has one entry per level, upgradeCost one per step between levels, so four
        // levels go with three costs. The step from level 1 to 2 costs upgradeCost[0].
        int level, maxLevel;
        bool unlocked;
        double fires, price;
        std::vector<int> firesByLevel;
        std::vector<double> upgradeCost;
    };
    std::vector<District> flatDistricts;
    for (int d = 1; d <= kDistricts; ++d)
        flatDistricts.push_back({1, 4, true, 20.0 * d, 1000.0 * d, {0, 50, 150, 300}, {100, 200, 400}});
    std::vector<char> completed(kQuests);
    for (int q = 0; q < kQuests; ++q) completed[static_cast<size_t>(q)] = q % 3 == 0;
    // Must equal the Money balance set in Fill, or the two sides would make their affordability
    // tests against different sums.
    const double money = 5000.0;
    const glm::vec3 focus(0.0f);
    int plain = 0;
    auto baseline = [&] {
        int best = -1;
        float bestDistance = std::numeric_limits<float>::max();
        for (int d = 0; d < kDistricts; ++d) {
            const float distance = glm::distance(focus, stationPoints[static_cast<size_t>(d)]);
            // The comparison is strict, so the first of several equally near stations wins. All
            // the points here are the same, so best ends as 0, but the loop still measures all
            // twelve distances.
            if (distance < bestDistance) {
                bestDistance = distance;
                best = d;
            }
        }
        int n = 0;
        // Open gets the whole vector and not just the station's rows, because the required index
        // counts from its start. The bool adds 1 or 0.
        for (int g = 0; g < 3; ++g) n += Open(stationRows, stationRows[static_cast<size_t>(best * 3 + g)], money);
        for (int v = 0; v < kVehicles; ++v) n += Open(vehicles, vehicles[static_cast<size_t>(best * kVehicles + v)], money);
        for (const District& d : flatDistricts) {
            // Beyond being a rule, this keeps the index level - 1 into upgradeCost between 0 and
            // 2, as the level is at least 1 and below 4.
            if (d.level < d.maxLevel && d.level > 0) {
                // At level 1 the thresholds are entries 0 and 1, that is 0 and 50 fires. The
                // clamps keep both indexes inside the table.
                const int current = d.firesByLevel[static_cast<size_t>(std::clamp(d.level - 1, 0, d.maxLevel - 1))];
                const int next = d.firesByLevel[static_cast<size_t>(std::clamp(d.level, 0, d.maxLevel - 1))];
                // Equal thresholds would divide by zero, so that case is decided by the fires
                // alone. Otherwise district 2 gets 40 / 50 = 0.8 and stays out, while district 3
                // gets 60 / 50 = 1.2 and counts if 100 is affordable.
                const float progress = next == current ? (d.fires >= next ? 1.0f : 0.0f)
                                                       : static_cast<float>(d.fires - current) / static_cast<float>(next - current);
                if (progress >= 1.0f && d.upgradeCost[static_cast<size_t>(d.level - 1)] <= money) ++n;
            }
            if (!d.unlocked && d.level < d.maxLevel && d.price <= money) ++n;
        }
        for (const Row& r : researches) n += Open(researches, r, money);
        for (const Row& r : upgrades) n += Open(upgrades, r, money);
        // 3000 * 4 = 12000 is above the 5000 held, so this adds nothing, though the test is still
        // made.
        n += 3000.0 * 4 <= money ? 1 : 0;
        for (char c : completed) n += c ? 1 : 0;
        // With these figures the total is 82: 3 station generators, 1 vehicle, 10 districts, 1
        // research, 60 upgrades, no prestige and 7 quests.
        plain = n;
        benchmark::DoNotOptimize(plain);
    };

    // The floor: only the generator module's own queries the rules make (cap, requirements, next price,
    // affordability), over controllers gathered beforehand and paid in money, with no counting structure
    // around them. What the badges cost above it is theirs; what the floor costs above the plain loop is
    // the modules'.
    std::vector<const game::generators::IGeneratorController*> queried;
    city.Services().Resolve<game::stations::IFireStationsSystem>()->Any([&](const game::stations::FireStationController& s) {
        // These are plain pointers to controllers the city's modules own, so they are good only
        // until Clear. They are gathered after Fill, when the stations have been bound.
        queried.push_back(s.MainGenerator());
        // A station may have no deposit, and then it adds only its main generator and its
        // vehicles.
        if (const auto* deposit = s.Deposit()) {
            queried.push_back(deposit->CapacityGenerator());
            queried.push_back(deposit->GenerationGenerator());
        }
        for (const auto& vehicle : s.Vehicles()) queried.push_back(vehicle.get());
        return true;
    });
    city.Services().Resolve<game::IResearchesSystem>()->FindFirst([&](const game::ResearchController& r) {
        queried.push_back(r.Generator().get());
        // Answering false means no element is the one sought, so the search goes on through all
        // the researches. The upgrades below are gathered in the same way.
        return false;
    });
    city.Services().Resolve<game::IUpgradesSystem>()->FindFirst([&](const game::UpgradeController& u) {
        queried.push_back(u.Generator().get());
        return false;
    });
    // The floor loop dereferences each pointer without a test, so empty ones are taken out once
    // here, outside the timed part.
    std::erase(queried, nullptr);
    // Resolved once beforehand, so that the container's lookup is not part of the floor's time.
    const auto wallet = city.Services().Resolve<game::currencies::ICurrenciesService>()->Money();
    int floorCount = 0;
    auto floor = [&] {
        int n = 0;
        for (const auto* g : queried) {
            // A generator at its cap is left before its price is asked, so GetCost is not called
            // for a level above the cap.
            if (g->IsAtMaxLevel()) continue;
            const auto& requirements = g->Requirements();
            // A null requirements object counts as no requirements, so the generator goes on to
            // the price test.
            if (requirements && !requirements->AreAllRequirementsMet()) continue;
            if (wallet->CanAffordCurrencyPrice(g->GeneratorCalculator()->GetCost(g->Level() + 1))) ++n;
        }
        floorCount = n;
        benchmark::DoNotOptimize(floorCount);
    };

    // The reads a count cannot keep, since they move all the time: the fires each district has put out,
    // looked up by name in the statistics, and the station nearest the camera's focus. What the badges
    // cost above these and the balance is theirs.
    const auto statisticsSystem = city.Services().Resolve<meta::statistics::Primary::IStatisticsSystem>();
    const auto stationsSystem = city.Services().Resolve<game::stations::IFireStationsSystem>();
    const auto camera = city.Services().Resolve<scene::ICameraService>();
    std::vector<std::string> firesKeys;
    // The key strings are built before timing, so live pays for the lookups by name but not for
    // making the names.
    for (int d = 1; d <= kDistricts; ++d) firesKeys.push_back(game::StatisticConstants::DistrictFiresDown(d));
    double liveSum = 0.0;
    auto live = [&] {
        double sum = 0.0;
        for (const std::string& key : firesKeys) sum += statisticsSystem->GetDouble(key);
        // A null result adds 0. Either way the result feeds the sum, which keeps the search from
        // being optimized away.
        sum += game::stations::FindClosestFireStation(*stationsSystem, camera->FocusedPoint()) ? 1.0 : 0.0;
        liveSum = sum;
        benchmark::DoNotOptimize(liveSum);
    };
    // Of these, the one the badges still make at every count: the statistics are read again only once one
    // was written, while the station markers are scene objects that may move at any time.
    const game::stations::FireStationController* nearest = nullptr;
    auto liveStation = [&] {
        nearest = game::stations::FindClosestFireStation(*stationsSystem, camera->FocusedPoint());
        benchmark::DoNotOptimize(nearest);
    };

    // Whatever is set up or allocated on first use happens in these rounds, before the samples are
    // taken and before any allocation is counted.
    for (int i = 0; i < 100; ++i) {
        subject();
        baseline();
        floor();
        live();
        liveStation();
    }
    {
        using Clock = std::chrono::steady_clock;
        std::vector<double> floors, plains, lives, stations;
        // The four are timed in turn within each round, so a slow spell of the machine falls on
        // all of them and not on one. The samples are stored after t4, which keeps the growth of
        // the vectors out of the intervals.
        for (int i = 0; i < 20000; ++i) {
            const auto t0 = Clock::now();
            floor();
            const auto t1 = Clock::now();
            baseline();
            const auto t2 = Clock::now();
            live();
            const auto t3 = Clock::now();
            liveStation();
            const auto t4 = Clock::now();
            floors.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
            plains.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
            lives.push_back(std::chrono::duration<double, std::micro>(t3 - t2).count());
            stations.push_back(std::chrono::duration<double, std::micro>(t4 - t3).count());
        }
        // The median is little moved by a few rounds in which the thread was interrupted, where a
        // mean would be.
        const double f = bench::Median(floors);
        const double b = bench::Median(plains);
        const double l = bench::Median(lives);
        const double n = bench::Median(stations);
        state.counters["live_reads_us"] = l;
        // The ratios are against the plain loop's median from the same rounds. A median of 0,
        // possible on a coarse clock, gives a ratio of 0 and not a division by zero.
        state.counters["live_reads_ratio"] = b > 0.0 ? l / b : 0.0;
        state.counters["live_station_us"] = n;
        state.counters["live_station_ratio"] = b > 0.0 ? n / b : 0.0;
        state.counters["floor_us"] = f;
        state.counters["floor_ratio"] = b > 0.0 ? f / b : 0.0;
        state.counters["floor_generators"] = static_cast<double>(queried.size());
    }
    long long allocations = 0;
    auto countedSubject = [&] {
        // The counter is read just before and just after the badges, so allocations of the plain
        // loop or of the harness between calls are not charged to them.
        const long long before = bench::Allocations();
        subject();
        allocations += bench::Allocations() - before;
    };
    bench::SideBySide(state, countedSubject, baseline);
    state.counters["badges_total"] = counted;
    // At least 1 in the divisor avoids a division by zero if no iteration ran.
    state.counters["allocs_per_recomputation"] =
        static_cast<double>(allocations) / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    // The test is on the total and not on the average: one allocation in a million recomputations
    // would hardly show in the counter, yet it still fails the run.
    if (allocations != 0) state.SkipWithError("a recomputation of the badges allocated on the heap");
    city.Clear();
}
BENCHMARK(BM_BadgesRecomputation_BesidePlainLoop);

// A frame in which income asks the main screen for its badges 100 times, beside a frame that asks once:
// the badges are recomputed once at the end of the screen's tick either way.
void BM_HundredRefreshesFrame_BesideOneRefreshFrame(benchmark::State& state)
{
    FullCity city;
    city.Fill();
    auto* object = platform::engine::GameObject::Create("MainMenu");
    object->AddComponent<platform::ui::Canvas>();
    object->AddComponent<platform::ui::CanvasGroup>();
    platform::engine::Transform* under = object->transform();
    city.Calculator<ui::FireStationAlertsCalculator>("StationAlert", under);
    city.Calculator<ui::DistrictsAlertsCalculator>("DistrictsAlert", under);
    city.Calculator<ui::LaboratoryAlertsCalculator>("LabAlert", under);
    city.Calculator<ui::WorkshopAlertsCalculator>("WorkshopAlert", under);
    city.Calculator<ui::PrestigeAlertsCalculator>("PrestigeAlert", under)->_prestigeService = std::make_shared<Prestige>();
    auto* quests = city.Calculator<ui::QuestsAlertsCalculator>("QuestsAlert", under);
    quests->_questDataService = std::make_shared<QuestData>();
    quests->_questsSystem = city.quests;
    // The menu component is added after its canvas, its canvas group and all six badges, so the
    // badges are already beneath it when Initialize runs.
    auto* menu = object->AddComponent<ui::FireMainMenu>();
    menu->Initialize();
    menu->ShowInstantly();
    constexpr float kFrame = 1.0f / 60.0f;
    auto frame = [&](int refreshes) {
        // The requests come before the step and the tick, so all of them fall within the frame
        // whose tick answers them.
        for (int i = 0; i < refreshes; ++i) menu->RefreshAlerts();
        city.App().Step(kFrame);
        menu->Tick(kFrame);
    };
    // 120 frames are two seconds at 60 per second, in which the menu and the badge animators
    // settle. The count of recomputations is read only afterwards, so these frames are left out of
    // it.
    for (int i = 0; i < 120; ++i) frame(1);
    const int before = menu->AlertRecomputations();
    long long allocations = 0;
    auto hundred = [&] {
        const long long a = bench::Allocations();
        frame(100);
        allocations += bench::Allocations() - a;
    };
    bench::SideBySide(state, hundred, [&] { frame(1); });
    // The divisor is twice the iterations because both kinds of frame add to the same counter.
    // With 500 iterations there are 1000 frames, and 1000 recomputations give 1.0; a recomputation
    // for each request would give about 50.
    state.counters["recomputations_per_frame"] =
        static_cast<double>(menu->AlertRecomputations() - before) /
        static_cast<double>(2 * std::max<benchmark::IterationCount>(1, state.iterations()));
    // Only the frames of 100 requests are counted here, so the divisor is the iterations alone and
    // not their double.
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    if (allocations != 0) state.SkipWithError("a frame of 100 refreshes allocated on the heap");
    // The menu is disposed first, while the services and scene objects it works with still exist.
    // Clear then tears the city down.
    menu->Dispose();
    city.Clear();
}
BENCHMARK(BM_HundredRefreshesFrame_BesideOneRefreshFrame);

} // namespace

BENCHMARK_MAIN();

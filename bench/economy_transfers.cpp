// One frame of 100 running water transfers in the real game's containers: 60 vehicle tanks pouring
// into fires and 4 station deposits refilling 40 tanks, each source ticked once (its change per second,
// then its transfers through the game's rule: balance speeds, the district workshop's hose or pump
// bonus, the speed video). Beside it a plain loop over flat arrays does the same speed, rate, clamps and
// subtractions with the workshop sums worked out beforehand. The heap counter is operator-new calls
// per frame made by the frame's thread (and the job workers it waits for): the booted game's server
// and HTTP threads allocate on their own time, and counted they made the check fail at random.
// Between the two, the floor of the containers' interface: the same pours made straight through it,
// doing per transfer what the required interfaces make the game do (see FloorPour): one rule call
// (the prepared form), the cuts, one add or subtract on the target and one subtract on the source,
// each a virtual call that tells the container's views, the fire's money and the end test, with no
// transfer list. A second floor leaves the rule out (worked out once beforehand): the containers' own
// part alone. The third is the least the game's rules force on a transfer each tick, with no call at
// all: the speed from the current levels of the district workshop's generators and the speed video,
// the cuts, the two amounts changed on the containers' own models, each with the test whether views
// are bound to be told (the count the model keeps), the fire's money and the end test.

#include "bench/support/CountingAllocator.h"
#include "bench/support/SideBySide.h"
#include "game/FireTypes.h"
#include "game/GameSystem.h"
#include "game/districts/DistrictController.h"
#include "game/districts/DistrictSubControllers.h"
#include "game/districts/IDistrictsSystem.h"
#include "game/globals/IGlobalsService.h"
#include "game/generators/GeneratorCalculator.h"
#include "game/generators/IGeneratorController.h"
#include "game/resources/ContainerAmounts.h"
#include "game/resources/FireContainer.h"
#include "game/resources/IResourceContainerTransferService.h"
#include "game/resources/IResourcesSystem.h"
#include "game/resources/TransferSubController.h"
#include "game/resources/ViewsSubController.h"
#include "game/resources/WaterContainer.h"
#include "meta/ITimedBonusService.h"
#include "platform/di/Container.h"
#include "platform/di/Contexts.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TypeRegistry.h"
#include "server/calls/BuiltinServer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <tuple>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

using namespace game::resources;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFires = 60;
constexpr int kRefills = 40;
constexpr int kStations = 4;
constexpr float kCapacity = 1.0e7f;

struct Containers {
    std::vector<std::shared_ptr<WaterContainer>> sources; // 60 pouring tanks, then the 4 deposits
    std::vector<std::shared_ptr<IResourceContainerController>> targets;
};

template <class T, class R>
std::shared_ptr<T> Make(IResourcesSystem& system, eContainerType kind, int district, float amount)
{
    auto made = system.Create<T, R>(kind);
    made->Model().DistrictNumber = district;
    made->Initialize();
    made->SetCapacity(kCapacity);
    made->Add(amount);
    return made;
}

Containers Build(IResourcesSystem& system)
{
    Containers c;
    const eContainerType tanks[] = {eContainerType::TruckDeposit, eContainerType::HelicopterDeposit,
                                    eContainerType::PlaneDeposit};
    for (int i = 0; i < kFires; ++i) {
        const int district = 1 + i % kStations;
        auto tank = Make<WaterContainer, WaterModel>(system, tanks[i % 3], district, 5.0e6f);
        auto fire = Make<FireContainer, FireModel>(system, eContainerType::FireDanger, district, 5.0e6f);
        tank->Transfer()->StartTransferOvertime(fire);
        c.sources.push_back(tank);
        c.targets.push_back(fire);
    }
    std::vector<std::shared_ptr<WaterContainer>> deposits;
    for (int s = 0; s < kStations; ++s)
        deposits.push_back(Make<WaterContainer, WaterModel>(system, eContainerType::StationDeposit, s + 1, 9.0e6f));
    for (int i = 0; i < kRefills; ++i) {
        auto tank = Make<WaterContainer, WaterModel>(system, tanks[i % 3], 1 + i % kStations, 1.0e6f);
        deposits[static_cast<size_t>(i % kStations)]->Transfer()->StartTransferOvertime(tank);
        c.targets.push_back(tank);
    }
    c.sources.insert(c.sources.end(), deposits.begin(), deposits.end());
    return c;
}

// The game booted in this process against the built-in server, kept for the whole program.
struct Game {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("bench_economy_transfers_" + std::to_string(::getpid()));
    std::unique_ptr<platform::engine::Application> app;
    std::unique_ptr<server::BuiltinServer> server;
    std::shared_ptr<platform::di::Container> container;

    Game()
    {
        std::filesystem::remove_all(folder);
        platform::engine::ApplicationOptions options;
        options.contentRoot = FIRE_CONTENT_DIR;
        options.dataFolder = folder.string();
        options.consoleLog = false;
        app = std::make_unique<platform::engine::Application>(options);
        fire::RegisterAllTypes(app->Types());
        server = std::make_unique<server::BuiltinServer>(
            server::StartBuiltinServerIfConfigured(FIRE_CONTENT_DIR, app->Facts().persistentDataPath,
                                                   app->Facts().developmentBuild));
        platform::di::Contexts::Current().EnsureProjectContext();
        app->Scenes().LoadScene("Boot");
        for (int i = 0; i < 60 * 60 && !Playing(); ++i) {
            app->Step(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (Playing()) container = GameContainer();
    }
    ~Game()
    {
        container.reset();
        if (app && !app->HasQuit()) app->Quit();
        app.reset();
        server.reset();
        std::filesystem::remove_all(folder);
    }
    std::shared_ptr<platform::di::Container> GameContainer() const
    {
        platform::engine::Scene scene = app->Scenes().GetSceneByName("Ravi - Vezo");
        if (!scene.IsValid()) return nullptr;
        auto c = platform::di::Contexts::Current().SceneContainer(scene);
        return c && c->IsBuilt() ? c : nullptr;
    }
    bool Playing() const
    {
        auto c = GameContainer();
        auto system = c ? c->TryResolve<game::GameSystem>() : nullptr;
        return system && system->IsPlaying();
    }
};

// Made by the first benchmark that needs it and ended by main before the program's static objects
// go: ended at exit instead, the game's application would outlive services it still reaches.
std::unique_ptr<Game>& GameSlot()
{
    static std::unique_ptr<Game> game;
    return game;
}

Game& TheGame()
{
    if (!GameSlot()) GameSlot() = std::make_unique<Game>();
    return *GameSlot();
}

void BM_Transfers_100ThroughContainers(benchmark::State& state)
{
    Game& game = TheGame();
    if (!game.container) {
        state.SkipWithError("the game scene never started playing");
        return;
    }
    Containers c = Build(*game.container->Resolve<IResourcesSystem>());
    for (int warm = 0; warm < 10; ++warm)
        for (auto& source : c.sources) source->Tick(kFrame);
    const long long before = bench::FrameAllocations();
    for (auto _ : state) {
        for (auto& source : c.sources) source->Tick(kFrame);
        benchmark::ClobberMemory();
    }
    const long long allocations = bench::FrameAllocations() - before;
    size_t running = 0;
    for (auto& source : c.sources) running += source->Transfer()->TransferCount();
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["transfers"] = static_cast<double>(running);
    if (running != kFires + kRefills) state.SkipWithError("a transfer ended during the measured frames");
    if (allocations != 0) state.SkipWithError("a steady transfer frame allocated on the heap");
    for (auto& source : c.sources) source->Dispose();
}
BENCHMARK(BM_Transfers_100ThroughContainers);

// A floor's transfer: the two containers, what the required interfaces give of them resolved once
// (their models, where a fire keeps the money a tank's pours earn and the tank's reward per unit),
// whether it is the first of its source (whose change per second comes before its pours), and the
// rule, prepared or worked out.
struct FloorPair {
    IResourceContainerController* source;
    IResourceContainerController* target;
    game::resources::ResourceContainerModel* sourceModel;
    game::resources::ResourceContainerModel* targetModel;
    double* earned;
    const double* reward;
    bool firstOfSource;
    std::shared_ptr<const void> prepared;
    IResourceContainerTransferService::Transfer rule;
};

// The pairs in the order the game ticks them: each source once, its transfers in the order they
// started (the tanks into fires, then each deposit's refills).
std::vector<FloorPair> FloorPairs(const Containers& c, IResourceContainerTransferService& rule)
{
    std::vector<FloorPair> pairs;
    const auto add = [&](WaterContainer& source, IResourceContainerController& target, bool first) {
        double* earned = target.BaseModel().EarnedMoney();
        pairs.push_back({&source, &target, &source.BaseModel(), &target.BaseModel(), earned,
                         earned && source.WaterTransfer() ? &source.WaterTransfer()->RewardPerFire : nullptr, first,
                         rule.PrepareTransfer(source, target), {}});
    };
    for (size_t i = 0; i < kFires; ++i) add(*c.sources[i], *c.targets[i], true);
    for (size_t s = 0; s < kStations; ++s)
        for (size_t i = s; i < kRefills; i += kStations) add(*c.sources[kFires + s], *c.targets[kFires + i], i == s);
    return pairs;
}

// What the containers' required interfaces make a tick do for one transfer, and no more: the source's
// change per second before its first pour, the cut to what the source holds and to the target's room
// (or what it holds), one add or subtract on the target and one subtract on the source (each a
// virtual call that tells the container's views), the fire's money for what was taken, and the test
// whether the transfer ends (target full or empty by the rate's sign, or the source empty).
inline bool FloorPour(const FloorPair& p, IResourceContainerTransferService::Transfer t)
{
    if (p.firstOfSource) {
        const float d = p.sourceModel->DeltaPerSecond;
        if (d != 0.0f) {
            const float x = d * kFrame;
            if (x > 0.0f) p.source->Add(x);
            else p.source->Substract(-x);
        }
    }
    float amount = std::min(t.speed * kFrame, p.sourceModel->Amount);
    const game::resources::ResourceContainerModel& target = *p.targetModel;
    if (t.rate > 0.0f) {
        const float room = target.Capacity - target.Amount;
        if (t.rate * amount > room) amount = room / t.rate;
        p.target->Add(t.rate * amount);
    } else {
        if (amount * -t.rate > target.Amount) amount = target.Amount / -t.rate;
        p.target->Substract(amount * -t.rate);
    }
    const float taken = p.source->Substract(amount);
    if (p.reward) *p.earned += *p.reward * static_cast<double>(taken);
    return (t.rate > 0.0f && target.Amount >= target.Capacity) || (t.rate < 0.0f && target.Amount <= 0.0f) ||
           p.sourceModel->Amount <= 0.0f;
}

void BM_Floor_InterfaceCalls_100Transfers(benchmark::State& state)
{
    Game& game = TheGame();
    if (!game.container) {
        state.SkipWithError("the game scene never started playing");
        return;
    }
    auto rule = game.container->Resolve<IResourceContainerTransferService>();
    Containers c = Build(*game.container->Resolve<IResourcesSystem>());
    std::vector<FloorPair> pairs = FloorPairs(c, *rule);
    // Measured on their own: the containers' transfers stay idle.
    for (auto& source : c.sources) source->Transfer()->Dispose();
    std::vector<unsigned char> finished(pairs.size(), 0);
    const long long before = bench::FrameAllocations();
    for (auto _ : state) {
        for (size_t i = 0; i < pairs.size(); ++i) {
            const FloorPair& p = pairs[i];
            finished[i] = FloorPour(p, rule->CalculateTransfer(*p.source, *p.target, p.prepared.get()));
        }
        benchmark::DoNotOptimize(finished.data());
        benchmark::ClobberMemory();
    }
    state.counters["allocs/frame"] =
        static_cast<double>(bench::FrameAllocations() - before) / static_cast<double>(state.iterations());
    for (auto& source : c.sources) source->Dispose();
}
BENCHMARK(BM_Floor_InterfaceCalls_100Transfers);

// The floor without the rule: each pair's rule worked out once beforehand, so per transfer only the
// containers' part remains. What the rule adds on top of the containers' own calls is the difference
// between the two floors.
void BM_Floor_ContainerCallsOnly_100Transfers(benchmark::State& state)
{
    Game& game = TheGame();
    if (!game.container) {
        state.SkipWithError("the game scene never started playing");
        return;
    }
    auto rule = game.container->Resolve<IResourceContainerTransferService>();
    Containers c = Build(*game.container->Resolve<IResourcesSystem>());
    std::vector<FloorPair> pairs = FloorPairs(c, *rule);
    for (auto& source : c.sources) source->Transfer()->Dispose();
    for (FloorPair& p : pairs) p.rule = rule->CalculateTransfer(*p.source, *p.target, p.prepared.get());
    std::vector<unsigned char> finished(pairs.size(), 0);
    const long long before = bench::FrameAllocations();
    for (auto _ : state) {
        for (size_t i = 0; i < pairs.size(); ++i) finished[i] = FloorPour(pairs[i], pairs[i].rule);
        benchmark::DoNotOptimize(finished.data());
        benchmark::ClobberMemory();
    }
    state.counters["allocs/frame"] =
        static_cast<double>(bench::FrameAllocations() - before) / static_cast<double>(state.iterations());
    for (auto& source : c.sources) source->Dispose();
}
BENCHMARK(BM_Floor_ContainerCallsOnly_100Transfers);

// What the rule reads of a district workshop for one vehicle and upgrade kind: its generators' level
// fields (or the generators, for one that keeps none) and the levels the sum was worked out for. The
// sum is worked out again when one moved.
struct ContractWorkshop {
    std::vector<std::shared_ptr<game::generators::IGeneratorController>> generators;
    std::vector<const int32_t*> levels;
    std::vector<int32_t> seen;
    float sum = 0.0f;

    int32_t Level(size_t k) const { return levels[k] ? *levels[k] : generators[k]->Level(); }
    void Recompute()
    {
        sum = 0.0f;
        for (size_t k = 0; k < generators.size(); ++k) {
            seen[k] = Level(k);
            if (const auto& calculator = generators[k]->GeneratorCalculator()) sum += calculator->GetTotalBonusForLevel(seen[k]);
        }
    }
    float Current()
    {
        for (size_t k = 0; k < levels.size(); ++k)
            if (Level(k) != seen[k]) {
                Recompute();
                break;
            }
        return sum;
    }
};

// A transfer as the least of the game's rules sees it: the two containers' models and where they keep
// their views (reached only when a model counts views bound), where the fire keeps its money and the
// tank's reward, the rule's constants and its workshop.
struct ContractPair {
    game::resources::ResourceContainerModel* source;
    game::resources::ResourceContainerModel* target;
    const std::shared_ptr<ViewsSubController>* sourceViews;
    const std::shared_ptr<ViewsSubController>* targetViews;
    double* earned;
    const double* reward;
    bool firstOfSource;
    float rate;
    float baseSpeed;
    ContractWorkshop* workshop;
};

// The balance's transfer constants, as both hand-written loops read them.
struct TransferRules {
    float ratio;      // water to fire
    float extinguish; // a tank's speed into a fire
    float refill;     // a deposit's speed into a tank
    float video;      // the speed video's multiplier
};

TransferRules ReadTransferRules(game::IGlobalsService& globals)
{
    return {static_cast<float>(globals.GetFloat("WATER_TO_FIRE_RATIO")),
            static_cast<float>(globals.GetFloat("FIRE_EXTINGUISH_SPEED")),
            static_cast<float>(globals.GetFloat("WATER_TRANSFER_SPEED")),
            static_cast<float>(globals.GetFloat("VIDEO_FOR_SPEED_MULTIPLIER"))};
}

// The tanks' vehicle kinds, taken in turn.
constexpr game::generators::eVehicleType kTransferVehicles[] = {game::generators::eVehicleType::Truck,
                                                                game::generators::eVehicleType::Helicopter,
                                                                game::generators::eVehicleType::Plane};

void BM_Floor_ContractOnModels_100Transfers(benchmark::State& state)
{
    Game& game = TheGame();
    if (!game.container) {
        state.SkipWithError("the game scene never started playing");
        return;
    }
    auto districts = game.container->Resolve<game::districts::IDistrictsSystem>();
    auto timed = game.container->Resolve<meta::ITimedBonusService>();
    const auto [ratio, extinguish, refill, video] = ReadTransferRules(*game.container->Resolve<game::IGlobalsService>());
    const bool* speedVideo = timed->ActiveFlag(meta::eTimedBonus::SpeedX2);
    if (!speedVideo) {
        state.SkipWithError("the timed bonus service keeps no flag to read");
        return;
    }
    Containers c = Build(*game.container->Resolve<IResourcesSystem>());
    for (auto& source : c.sources) source->Transfer()->Dispose();
    std::map<std::tuple<int, int, bool>, ContractWorkshop> workshops;
    const auto workshop = [&](int district, game::generators::eVehicleType vehicle, bool hose) {
        const auto key = std::make_tuple(district, static_cast<int>(vehicle), hose);
        auto found = workshops.find(key);
        if (found != workshops.end()) return &found->second;
        ContractWorkshop& w = workshops[key];
        auto d = districts->FindByNumber(district);
        if (d && d->Workshop())
            w.generators = d->Workshop()->GetGenerators(vehicle, hose ? game::districts::WorkshopUpgradeType::Hose
                                                                      : game::districts::WorkshopUpgradeType::Pump);
        for (const auto& generator : w.generators) {
            w.levels.push_back(generator->LevelField());
            w.seen.push_back(0);
        }
        w.Recompute();
        return &w;
    };
    std::vector<ContractPair> pairs;
    const auto add = [&](WaterContainer& source, IResourceContainerController& target, bool first, float rate,
                         float base, ContractWorkshop* w) {
        double* earned = target.BaseModel().EarnedMoney();
        pairs.push_back({&source.BaseModel(), &target.BaseModel(), source.PlainViewsSlot(), target.PlainViewsSlot(), earned,
                         earned && source.WaterTransfer() ? &source.WaterTransfer()->RewardPerFire : nullptr, first,
                         rate, base, w});
    };
    for (size_t i = 0; i < kFires; ++i)
        add(*c.sources[i], *c.targets[i], true, ratio, extinguish, workshop(1 + static_cast<int>(i) % kStations, kTransferVehicles[i % 3], true));
    for (size_t s = 0; s < kStations; ++s)
        for (size_t i = s; i < kRefills; i += kStations)
            add(*c.sources[kFires + s], *c.targets[kFires + i], i == s, 1.0f, refill,
                workshop(1 + static_cast<int>(i) % kStations, kTransferVehicles[i % 3], false));
    std::vector<unsigned char> finished(pairs.size(), 0);
    const long long before = bench::FrameAllocations();
    for (auto _ : state) {
        for (size_t i = 0; i < pairs.size(); ++i) {
            const ContractPair& p = pairs[i];
            if (p.firstOfSource) {
                const float x = p.source->DeltaPerSecond * kFrame;
                if (x > 0.0f) game::resources::detail::AddAndTell(*p.source, *p.sourceViews, x);
                else if (x < 0.0f) game::resources::detail::SubstractAndTell(*p.source, *p.sourceViews, -x);
            }
            const float speed = (p.baseSpeed + p.workshop->Current()) * (*speedVideo ? video : 1.0f);
            float amount = std::min(speed * kFrame, p.source->Amount);
            game::resources::ResourceContainerModel& target = *p.target;
            if (p.rate > 0.0f) {
                const float room = target.Capacity - target.Amount;
                if (p.rate * amount > room) amount = room / p.rate;
                game::resources::detail::AddAndTell(target, *p.targetViews, p.rate * amount);
            } else {
                float removed = amount * -p.rate;
                if (removed >= target.Amount) {
                    amount = target.Amount / -p.rate;
                    removed = target.Amount;
                }
                game::resources::detail::SubstractAndTell(target, *p.targetViews, removed);
            }
            const float taken = game::resources::detail::SubstractAndTell(*p.source, *p.sourceViews, amount);
            if (p.reward) *p.earned += *p.reward * static_cast<double>(taken);
            finished[i] = (p.rate > 0.0f && target.Amount >= target.Capacity) ||
                          (p.rate < 0.0f && target.Amount <= 0.0f) || p.source->Amount <= 0.0f;
        }
        benchmark::DoNotOptimize(finished.data());
        benchmark::ClobberMemory();
    }
    state.counters["allocs/frame"] =
        static_cast<double>(bench::FrameAllocations() - before) / static_cast<double>(state.iterations());
    for (auto& source : c.sources) source->Dispose();
}
BENCHMARK(BM_Floor_ContractOnModels_100Transfers);

// Flat arrays of the same transfers: source, target and their kinds' constants side by side.
struct FlatTransfer {
    float* source;
    float* target;
    float targetCapacity;
    float baseSpeed;   // the balance speed
    float workshop;    // the district's hose or pump sum, worked out beforehand
    float rate;
};

// The plain loop's arrays, made from the booted game's rules and workshops.
struct PlainTransfers {
    std::vector<float> amounts;
    std::vector<FlatTransfer> transfers;
    std::vector<unsigned char> finished;
    std::shared_ptr<meta::ITimedBonusService> timed;
    float video = 1.0f;

    explicit PlainTransfers(platform::di::Container& container)
    {
        auto districts = container.Resolve<game::districts::IDistrictsSystem>();
        timed = container.Resolve<meta::ITimedBonusService>();
        const auto [ratio, extinguish, refill, videoBonus] = ReadTransferRules(*container.Resolve<game::IGlobalsService>());
        video = videoBonus;
        auto workshop = [&](int district, game::generators::eVehicleType vehicle, game::districts::WorkshopUpgradeType kind) {
            auto d = districts->FindByNumber(district);
            return d && d->Workshop() ? d->Workshop()->GetTotalBonus(vehicle, kind) : 0.0f;
        };
        amounts.reserve(kFires * 2 + kStations + kRefills);
        for (int i = 0; i < kFires; ++i) {
            amounts.push_back(5.0e6f);
            amounts.push_back(5.0e6f);
            float* tank = &amounts[amounts.size() - 2];
            const int district = 1 + i % kStations;
            transfers.push_back({tank, tank + 1, kCapacity, extinguish,
                                 workshop(district, kTransferVehicles[i % 3], game::districts::WorkshopUpgradeType::Hose),
                                 ratio});
        }
        for (int s = 0; s < kStations; ++s) amounts.push_back(9.0e6f);
        float* deposits = &amounts[amounts.size() - kStations];
        for (int i = 0; i < kRefills; ++i) {
            amounts.push_back(1.0e6f);
            transfers.push_back({deposits + i % kStations, &amounts.back(), kCapacity, refill,
                                 workshop(1 + i % kStations, kTransferVehicles[i % 3],
                                          game::districts::WorkshopUpgradeType::Pump),
                                 1.0f});
        }
        finished.assign(transfers.size(), 0);
    }

    void Frame()
    {
        const float bonus = timed->IsTimedBonusActive(meta::eTimedBonus::SpeedX2) ? video : 1.0f;
        for (size_t i = 0; i < transfers.size(); ++i) {
            FlatTransfer& t = transfers[i];
            float amount = std::min((t.baseSpeed + t.workshop) * bonus * kFrame, *t.source);
            if (t.rate > 0.0f) {
                const float room = t.targetCapacity - *t.target;
                if (t.rate * amount > room) amount = room / t.rate;
                *t.target += t.rate * amount;
                finished[i] = *t.target >= t.targetCapacity;
            } else {
                if (amount * -t.rate > *t.target) amount = *t.target / -t.rate;
                *t.target -= amount * -t.rate;
                finished[i] = *t.target <= 0.0f;
            }
            *t.source -= amount;
        }
        benchmark::DoNotOptimize(finished.data());
        benchmark::ClobberMemory();
    }
};

void BM_Baseline_PlainLoop_100Transfers(benchmark::State& state)
{
    Game& game = TheGame();
    if (!game.container) {
        state.SkipWithError("the game scene never started playing");
        return;
    }
    PlainTransfers plain(*game.container);
    for (auto _ : state) plain.Frame();
}
BENCHMARK(BM_Baseline_PlainLoop_100Transfers);

// The subject and the plain loop again, timed in turn within each iteration: the machine's speed
// drifts over seconds, so two rows timed apart can catch it in different moods. This ratio is the one
// both saw at the same moment.
void BM_TransfersBesidePlainLoop(benchmark::State& state)
{
    Game& game = TheGame();
    if (!game.container) {
        state.SkipWithError("the game scene never started playing");
        return;
    }
    Containers c = Build(*game.container->Resolve<IResourcesSystem>());
    PlainTransfers plain(*game.container);
    for (int warm = 0; warm < 10; ++warm) {
        for (auto& source : c.sources) source->Tick(kFrame);
        plain.Frame();
    }
    bench::SideBySide(
        state,
        [&c] {
            for (auto& source : c.sources) source->Tick(kFrame);
            benchmark::ClobberMemory();
        },
        [&plain] { plain.Frame(); }, 8);
    // The frame's allocations are counted by the row above; the pairing keeps sample arrays of its own.
    size_t running = 0;
    for (auto& source : c.sources) running += source->Transfer()->TransferCount();
    state.counters["transfers"] = static_cast<double>(running);
    if (running != kFires + kRefills) state.SkipWithError("a transfer ended during the measured frames");
    for (auto& source : c.sources) source->Dispose();
}
BENCHMARK(BM_TransfersBesidePlainLoop);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    GameSlot().reset();
    return 0;
}

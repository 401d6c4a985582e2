// The dangers' share of a playing frame in a late city: the real game booted against the built-in server,
// its four districts unlocked and bound to synthetic views of 48 buildings each (six squares of seven
// buildings and one special building), 100 fires forced (25 a district) and one disaster a district, with
// sprinklers bought so every fire shrinks each frame without going out. BM_DangersPass runs every
// district's Tick (the fire and disaster countdowns, each fire's change per second and its label) and the
// dangers' Tick (the extinguishing and removal passes). Beside it a plain loop over flat arrays does the
// same work: per district the unlocked count, the row interpolation and the countdown; per fire the change
// per second, the label text and fill, and the compare to 0. The heap counter is operator-new calls per
// frame.

#include "bench/support/CountingAllocator.h"
#include "bench/support/SideBySide.h"
#include "game/FireTypes.h"
#include "game/GameSystem.h"
#include "game/buildings/IBuildingController.h"
#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/MoneyCurrencyController.h"
#include "game/currencies/PartsCurrencyController.h"
#include "game/currencies/TechCurrencyController.h"
#include "game/dangers/DangerStaticModel.h"
#include "game/dangers/DangersGameServices.h"
#include "game/dangers/DangersSystems.h"
#include "game/dangers/IDangersService.h"
#include "game/districts/DistrictController.h"
#include "game/districts/IDistrictsSystem.h"
#include "game/generators/GeneratorCalculator.h"
#include "game/generators/IGeneratorsSystem.h"
#include "game/resources/FireContainer.h"
#include "kernel/KernelSettings.h"
#include "platform/di/Container.h"
#include "platform/di/Contexts.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "scene/buildings/BuildingView.h"
#include "scene/districts/DistrictView.h"
#include "scene/points/PointView.h"
#include "scene/squares/SquareView.h"
#include "server/calls/BuiltinServer.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

using platform::engine::GameObject;

// Used both as the step of the booted game and as the time passed to each measured tick, so the
// game and the plain loop advance by the same amount.
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kDistricts = 4;
constexpr int kSquares = 6;
constexpr int kNormalPerSquare = 7;
constexpr int kFiresPerDistrict = 25;
// Large enough that the sprinklers' shrinking never reaches 0 over any run.
constexpr float kFireAmount = 1.0e6f;

// With a null parent the object becomes a root of the scene.
GameObject* Child(GameObject* parent, const std::string& name)
{
    return GameObject::Create(name, parent ? parent->transform() : nullptr);
}

// The position is given in full and not as an offset from the parent, which is why Building adds
// its own position to each point's offset.
void Point(GameObject* parent, scene::ePointType type, glm::vec3 at)
{
    auto* go = Child(parent, type == scene::ePointType::WorldUI ? "WorldUI" : "Vehicle");
    go->transform()->SetPosition(at);
    go->AddComponent<scene::PointView>()->_pointType = type;
}

// VIEW can be any building view with squareTier and emptyPrefabName. Each building gets both kinds
// of point, one 8 above it for its UI and one 6 along z for vehicles.
template <class VIEW>
void Building(GameObject* parent, const std::string& id, glm::vec3 at)
{
    auto* go = Child(parent, id);
    go->transform()->SetPosition(at);
    auto* view = go->AddComponent<VIEW>();
    view->squareTier = 1;
    view->emptyPrefabName = "empty_2x2";
    Point(go, scene::ePointType::WorldUI, at + glm::vec3(0, 8, 0));
    Point(go, scene::ePointType::Vehicle, at + glm::vec3(0, 0, 6));
}

// A district scene of 48 buildings under six squares, and its station.
scene::DistrictView* SyntheticDistrict(platform::di::Container& container, int district)
{
    auto* root = Child(nullptr, fmt::format("Synthetic_District_{:02}", district));
    auto* view = root->AddComponent<scene::DistrictView>();
    view->_number = district;
    // The station hangs directly under the root and belongs to no square. It is not among the 48
    // that SetUpCity expects, which are 6 * (7 + 1).
    Building<scene::FireStationView>(root, fmt::format("D{:02}_STATION", district), glm::vec3(-30, 0, 0));
    for (int s = 1; s <= kSquares; ++s) {
        auto* square = Child(root, fmt::format("d{}_s{:02}", district, s));
        auto* squareView = square->AddComponent<scene::SquareView>();
        squareView->_number = s;
        squareView->_initialLevel = 1;
        Point(square, scene::ePointType::WorldUI, glm::vec3(s * 40.0f, 6, 0));
        // Squares start 40 apart and their buildings stand 4 apart, so the rows do not overlap:
        // square 1 has its buildings at x = 44 to 68 and square 2 at 84 to 108. In district 2,
        // building 7 of square 3 is named D02_S03_B07.
        for (int b = 1; b <= kNormalPerSquare; ++b)
            Building<scene::BuildingView>(square, fmt::format("D{:02}_S{:02}_B{:02}", district, s, b),
                                          glm::vec3(s * 40.0f + b * 4.0f, 0, 0));
        Building<scene::SpecialBuildingView>(square, fmt::format("D{:02}_SPECIAL_{:02}", district, s),
                                             glm::vec3(s * 40.0f, 0, 20));
    }
    // The tree is finished before it is injected and initialized. An object added after these two
    // calls would get neither of them here.
    container.InjectGameObject(*root);
    view->Initialize();
    return view;
}

// The game booted in this process, kept for the whole program, with its city set up once.
struct Game {
    // The process id in the name keeps two runs at the same time out of each other's data.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("bench_dangers_pass_" + std::to_string(::getpid()));
    std::unique_ptr<platform::engine::Application> app;
    std::unique_ptr<server::BuiltinServer> server;
    std::shared_ptr<platform::di::Container> container;
    std::vector<std::shared_ptr<game::districts::DistrictController>> districts;
    std::shared_ptr<game::IDangersService> dangers;
    std::string error;

    Game()
    {
        // Process ids are reused, so a folder left by an earlier run is removed first; the game
        // then starts without old saved data.
        std::filesystem::remove_all(folder);
        platform::engine::ApplicationOptions options;
        options.contentRoot = FIRE_CONTENT_DIR;
        options.dataFolder = folder.string();
        options.consoleLog = false;
        options.seed = 7;
        app = std::make_unique<platform::engine::Application>(options);
        fire::RegisterAllTypes(app->Types());
        // The server is started after the application, because it needs the data path and build
        // flag from its facts, and before the Boot scene is loaded.
        server = std::make_unique<server::BuiltinServer>(
            server::StartBuiltinServerIfConfigured(FIRE_CONTENT_DIR, app->Facts().persistentDataPath,
                                                   app->Facts().developmentBuild));
        platform::di::Contexts::Current().EnsureProjectContext();
        app->Scenes().LoadScene("Boot");
        // Boots for at most 3,600 steps, which is 60 seconds of game time, and stops as soon as
        // the game plays. The 2 ms sleep gives work on other threads real time to finish between
        // steps; without it the steps could run out first.
        for (int i = 0; i < 60 * 60 && !Playing(); ++i) {
            app->Step(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (!Playing()) {
            error = "the game scene never started playing";
            return;
        }
        container = GameContainer();
        SetUpCity();
    }
    // The references into the game are dropped before the application quits, so no district or
    // service is kept alive past it by this struct. The server goes after the application that was
    // started against it, and the data folder is removed last.
    ~Game()
    {
        districts.clear();
        dangers.reset();
        container.reset();
        if (app && !app->HasQuit()) app->Quit();
        app.reset();
        server.reset();
        std::filesystem::remove_all(folder);
    }
    // Gives null for a scene that is not loaded and also for a container that is not built yet.
    // The boot loop polls through here, so both are normal answers.
    std::shared_ptr<platform::di::Container> SceneContainer(const char* name) const
    {
        platform::engine::Scene scene = app->Scenes().GetSceneByName(name);
        if (!scene.IsValid()) return nullptr;
        auto c = platform::di::Contexts::Current().SceneContainer(scene);
        return c && c->IsBuilt() ? c : nullptr;
    }
    std::shared_ptr<platform::di::Container> GameContainer() const { return SceneContainer("Ravi - Vezo"); }
    // Asked before the game scene exists, so each stage may be null: the container, then the
    // system, which is looked up with TryResolve because it may not be bound.
    bool Playing() const
    {
        auto c = GameContainer();
        auto system = c ? c->TryResolve<game::GameSystem>() : nullptr;
        return system && system->IsPlaying();
    }
    template <class T>
    static void Await(platform::engine::Application& app, platform::engine::Task<T>& task)
    {
        // Tasks advance only while the application is stepped. The wait ends after 600 steps, 10
        // seconds of game time, whether or not the task is done, and reports nothing.
        for (int i = 0; i < 600 && !task.IsDone(); ++i) app.Step(kFrame);
    }

    // Any step that fails sets error and returns, leaving the city partly set up. The benchmarks
    // must therefore look at error before they use the districts or the dangers service.
    void SetUpCity()
    {
        // A bench runs for minutes with nobody touching the screen.
        if (auto boot = SceneContainer("Boot"))
            boot->Resolve<kernel::KernelSettings>()->maxInactivityDuration = std::numeric_limits<float>::infinity();
        auto& c = *container;
        // The frames measured are driven by hand; the game's own loop stays still.
        c.Resolve<game::GameSystem>()->Pause();
        auto currencies = c.Resolve<game::currencies::ICurrenciesService>();
        // The money comes before the purchases below, so that price is no obstacle to them.
        currencies->Money()->AddAmount(1e15, "BENCH", "BENCH", "");
        currencies->Parts()->AddAmount(1e15, "BENCH", "BENCH", "");
        currencies->Tech()->AddAmount(1e15, "BENCH", "BENCH", "");
        // Sprinklers bought first, so every fire is made shrinking.
        auto generators = c.Resolve<game::generators::IGeneratorsSystem>();
        // Levels the research only from 0, so a level it already has is left alone. Whether the
        // sprinklers can then be bought is checked by the next purchase.
        if (auto research = generators->Find("RESEARCH_SPRINKLERS"); research && research->Level() == 0) research->LevelUp();
        auto sprinklers = generators->Find(game::resources::FireContainer::SPRINKLERS_GENERATOR);
        if (!sprinklers || !sprinklers->LevelUp()) {
            error = "the sprinklers could not be bought";
            return;
        }
        const float delta = sprinklers->GeneratorCalculator()->GetTotalBonusForLevel(sprinklers->Level());
        // Written as a negated comparison so that NaN is rejected together with zero and positive
        // changes.
        if (!(delta < 0.0f)) {
            error = "sprinklers do not shrink fires in this balance";
            return;
        }
        auto system = c.Resolve<game::districts::IDistrictsSystem>();
        dangers = c.Resolve<game::IDangersService>();
        for (int number = 1; number <= kDistricts; ++number) {
            auto district = system->FindByNumber(number);
            if (!district) {
                error = fmt::format("no district {}", number);
                return;
            }
            if (!district->IsUnlocked()) district->UnlockFree();
            // A district may already have a view from the loaded scene, so that one is taken off
            // and the wait finished before the synthetic one is bound.
            auto unbind = district->UnbindView();
            Await(*app, unbind);
            auto bind = district->BindView(SyntheticDistrict(c, number));
            Await(*app, bind);
            districts.push_back(district);
        }
        app->Step(kFrame);
        for (const auto& district : districts) {
            // Makes sure the synthetic views really took hold: 6 squares of 7 + 1 buildings give
            // 48, the same number the flat arrays use. A different count would make the two sides
            // do unequal work.
            if (district->Buildings()->UnlockedBuildingsCount() != kSquares * (kNormalPerSquare + 1)) {
                error = fmt::format("district {} has {} unlocked buildings", district->Number(),
                                    district->Buildings()->UnlockedBuildingsCount());
                return;
            }
            for (int i = 0; i < kFiresPerDistrict; ++i) {
                // Null means the district takes no more fires, and i is then the number it did
                // take.
                auto fire = district->Fires()->ForceStartNewFire();
                if (!fire) {
                    error = fmt::format("district {} took only {} fires", district->Number(), i);
                    return;
                }
                // Set after the start, so all forced fires begin the measurement with the same
                // amount whatever they started with.
                fire->SetFireAmount(kFireAmount);
            }
            // The call's own result is not used; whether a disaster began is read back from
            // ActiveDisaster.
            district->Disasters()->ForceStartDisaster();
            if (!district->Disasters()->ActiveDisaster()) {
                error = fmt::format("district {} took no disaster", district->Number());
                return;
            }
        }
        // The disaster of each district counts as one burning fire here, so the expected total is
        // 4 * (25 + 1) = 104.
        if (dangers->BurningFiresCount() != kDistricts * (kFiresPerDistrict + 1))
            error = fmt::format("{} fires burn", dangers->BurningFiresCount());
    }

    // One frame of the measured work. The districts go first, so the dangers service's passes see
    // the fire amounts of this same frame.
    void Pass()
    {
        for (const auto& district : districts) district->Tick(kFrame);
        dangers->Tick(kFrame);
    }
};

// Booted on the first call and shared by both benchmarks, since the boot is far too slow to repeat
// each time the library calls a benchmark function again. State carries over between those calls,
// and the destructor runs at program exit.
Game& TheGame()
{
    static Game game;
    return game;
}

// The same work over flat arrays: one district's table row lookup and countdown, and its fires.
struct FlatDistrict {
    // One flag per building. The size is 6 * (7 + 1) written out, so it has to change together
    // with kSquares and kNormalPerSquare.
    std::array<unsigned char, 48> unlocked{};
    std::vector<int32_t> thresholds;
    std::vector<float> maxFires;
    std::vector<float> minTime;
    std::vector<float> maxTime;
    // At 1/60 second a frame this lasts about 60,000 counting frames before it is first refilled
    // from the table.
    float countdown = 1000.0f;
    int32_t fires = 0;
};

// Filled by position in the benchmarks, so the order of the fields matters there.
struct FlatFire {
    float amount;
    float delta;
    float fill;
    // Not null-terminated; labelLength tells how many characters are valid.
    std::array<char, 32> label;
    std::size_t labelLength;
};

// Reads a table column at a building count, linearly between rows. With thresholds 10, 20, 40 and
// values 1, 2, 4, a count of 25 picks row 1, t is 5 / 20 = 0.25 and the result is 2.5. Thresholds
// must rise, or the division could be by zero.
float Interpolate(const std::vector<float>& values, const std::vector<int32_t>& thresholds, int32_t count)
{
    // Columns of different lengths are cut to the shorter one, and an empty table gives 0.
    const std::size_t n = std::min(values.size(), thresholds.size());
    if (n == 0) return 0.0f;
    std::size_t row = n - 1;
    for (std::size_t i = 0; i + 1 < n; ++i)
        if (count < thresholds[i + 1]) {
            row = i;
            break;
        }
    // A count at or past the last threshold finds no row in the loop and gets the last value. A
    // count below the first threshold uses row 0 with a negative t, so it is extrapolated and not
    // clamped.
    if (row + 1 >= n) return values[row];
    const float t = static_cast<float>(count - thresholds[row]) / static_cast<float>(thresholds[row + 1] - thresholds[row]);
    return values[row] + (values[row + 1] - values[row]) * t;
}

void PlainLoop(std::vector<FlatDistrict>& districts, std::vector<FlatFire>& fires)
{
    for (FlatDistrict& d : districts) {
        int32_t unlocked = 0;
        // The flags are 0 or 1, so their sum is the number of unlocked buildings.
        for (unsigned char u : d.unlocked) unlocked += u;
        // Rounded down, so an interpolated 2.5 allows 2 fires.
        const auto cap = static_cast<int32_t>(std::floor(Interpolate(d.maxFires, d.thresholds, unlocked)));
        // The countdown runs only while there is room for another fire. With an empty table the
        // cap is 0 and it never moves.
        if (d.fires < cap) {
            d.countdown -= kFrame;
            if (d.countdown <= 0.0f) d.countdown = Interpolate(d.maxTime, d.thresholds, unlocked);
        }
    }
    for (FlatFire& f : fires) {
        f.amount = std::max(0.0f, f.amount + f.delta * kFrame);
        const double whole = std::ceil(static_cast<double>(f.amount));
        // The whole number with group separators, written into the fire's own buffer.
        char digits[24];
        // 24 characters hold any 64-bit number, so nothing is cut off and size is the true length.
        // The amount was clamped to 0 above, so no minus sign can upset the grouping.
        const auto written = fmt::format_to_n(digits, sizeof digits, "{}", static_cast<long long>(whole));
        const std::size_t n = written.size;
        std::size_t out = 0;
        // Each turn may write a separator and a digit, so two free places are required before it
        // starts.
        for (std::size_t i = 0; i < n && out + 1 < f.label.size(); ++i) {
            // A separator goes before a digit when the digits left, itself included, are a
            // multiple of three. For 1000000, n is 7, so commas come at i = 1 and i = 4 and the
            // label is 1,000,000 with length 9.
            if (i > 0 && (n - i) % 3 == 0) f.label[out++] = ',';
            f.label[out++] = digits[i];
        }
        f.labelLength = out;
        const float fraction = f.amount - std::floor(f.amount);
        // The fill is the part of the current unit that is left: 12.25 shows the label 13 and a
        // fill of 0.25. At a whole number such as 12 the fraction is 0, which has to show as a
        // full bar and not an empty one.
        f.fill = fraction < 0.001f ? 1.0f : fraction;
        // The comparison has no other effect here, so without this the compiler could drop it.
        benchmark::DoNotOptimize(f.amount == 0.0f);
    }
}

// Copies the game's own danger tables, so both sides interpolate the same data. It needs a game
// without an error, because it uses the container and the districts.
std::vector<FlatDistrict> FlatDistricts(Game& game)
{
    std::vector<FlatDistrict> out;
    auto provider = game.container->Resolve<game::IDangerDataProvider>();
    // The table is read through the concrete provider. With any other provider the cast gives
    // null, the columns stay empty and Interpolate returns 0.
    auto* concrete = dynamic_cast<game::DangerDataProvider*>(provider.get());
    for (const auto& district : game.districts) {
        FlatDistrict d;
        // All 48 are set, matching the count that SetUpCity has already checked.
        d.unlocked.fill(1);
        if (const game::DangerStaticModel* table = concrete ? concrete->GetDangerModel(district->Number()) : nullptr) {
            d.thresholds = table->buildingsCount;
            // Copied element by element into floats, so that Interpolate can serve this column and
            // the time columns alike.
            d.maxFires.assign(table->maxFiresOnDistrict.begin(), table->maxFiresOnDistrict.end());
            d.minTime = table->minTimeBetweenFires;
            d.maxTime = table->maxTimeBetweenFires;
        }
        d.fires = static_cast<int32_t>(district->Fires()->ActiveFires().size());
        out.push_back(std::move(d));
    }
    return out;
}

void BM_DangersPass(benchmark::State& state)
{
    Game& game = TheGame();
    if (!game.error.empty()) {
        state.SkipWithError(game.error.c_str());
        return;
    }
    std::vector<FlatDistrict> flatDistricts = FlatDistricts(game);
    std::vector<FlatFire> flatFires(kDistricts * kFiresPerDistrict, FlatFire{kFireAmount, -0.25f, 0.0f, {}, 0});
    // Ten untimed frames first, so that buffers which grow on first use are not counted as
    // allocations per frame.
    for (int warm = 0; warm < 10; ++warm) game.Pass();
    long long subjectAllocations = 0;
    bench::SideBySide(
        state,
        [&] {
            // The count is taken around the game's pass alone, so allocations by the plain loop or
            // the harness stay out of it.
            const long long start = bench::Allocations();
            game.Pass();
            subjectAllocations += bench::Allocations() - start;
            benchmark::ClobberMemory();
        },
        [&] {
            PlainLoop(flatDistricts, flatFires);
            benchmark::ClobberMemory();
        });
    // The maximum with 1 guards against dividing by zero when no iteration ran.
    state.counters["allocs_per_frame"] =
        static_cast<double>(subjectAllocations) / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["fires"] = static_cast<double>(game.dangers->BurningFiresCount());
    // Checked again after the run, because fewer fires would have made the later frames cheaper.
    // Any total other than 104 voids the result.
    if (game.dangers->BurningFiresCount() != kDistricts * (kFiresPerDistrict + 1))
        state.SkipWithError("a fire went out during the measured frames");
}
BENCHMARK(BM_DangersPass)->Unit(benchmark::kMicrosecond);

// The plain loop alone, for its absolute time.
void BM_DangersPlainLoop(benchmark::State& state)
{
    Game& game = TheGame();
    if (!game.error.empty()) {
        state.SkipWithError(game.error.c_str());
        return;
    }
    std::vector<FlatDistrict> flatDistricts = FlatDistricts(game);
    std::vector<FlatFire> flatFires(kDistricts * kFiresPerDistrict, FlatFire{kFireAmount, -0.25f, 0.0f, {}, 0});
    // The arrays are built before the loop, so only the pass over them is timed.
    for (auto _ : state) {
        PlainLoop(flatDistricts, flatFires);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DangersPlainLoop)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

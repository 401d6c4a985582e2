// One pass of the tutorials flow's check (is a tutorial running; try the first disaster's tutorial; try any
// tutorial of the game-flow list) over the ten real controllers of the booted game, on a mid-game city where
// none is due, so each walk goes through every tutorial to the end. Beside it, a plain function doing the
// same ten checks with the same keyed map lookups over plain structs holding the same values. The heap
// allocations counter is the main thread's operator-new calls per pass after warm-up.

#include "bench/support/CountingAllocator.h"
#include "bench/support/SideBySide.h"
#include "game/FireTypes.h"
#include "game/GameSystem.h"
#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/ICurrencyController.h"
#include "game/currencies/MoneyCurrencyController.h"
#include "game/currencies/TechCurrencyController.h"
#include "game/dangers/DangersSystems.h"
#include "game/districts/DistrictController.h"
#include "game/districts/DistrictModel.h"
#include "game/districts/DistrictSubControllers.h"
#include "game/districts/IDistrictsSystem.h"
#include "game/generators/GeneratorCalculator.h"
#include "game/generators/IGeneratorController.h"
#include "game/generators/IGeneratorsSystem.h"
#include "game/globals/IGlobalsService.h"
#include "game/prestige/IPrestigeService.h"
#include "game/resources/FireContainer.h"
#include "game/squares/ISquaresSystem.h"
#include "game/squares/SquareController.h"
#include "game/stations/FireStationController.h"
#include "game/stations/IFireStationsSystem.h"
#include "kernel/KernelSettings.h"
#include "meta/tutorials/ITutorialProgressService.h"
#include "meta/tutorials/ITutorialSettingsProvider.h"
#include "meta/tutorials/game/FireTutorialProgressService.h"
#include "meta/tutorials/ITutorialsService.h"
#include "meta/tutorials/TutorialsService.h"
#include "meta/tutorials/game/FireTutorialsHelper.h"
#include "platform/di/Container.h"
#include "platform/di/Contexts.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TypeRegistry.h"
#include "scene/ICameraService.h"
#include "server/calls/BuiltinServer.h"
#include "ui/FireUISystem.h"
#include "ui/dialog/IDialogService.h"
#include "ui/framework/FilteredInputModule.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

// Simulated seconds per frame, used both while booting and while the city settles, so game time
// does not depend on how long a frame really takes.
constexpr float kFrame = 1.0f / 60.0f;

// ---- the baseline: the same values in plain structs behind keyed maps ----

struct PlainGenerator {
    // The same -1 that Level() gives for an id absent from the map, so "not known" and "known but
    // not bought" (level 0) stay apart.
    int level = -1;
    double costOfLevel1 = 0;
};
// disasterFire means something only while hasDisaster is set; a disaster without a fire object is
// kept as hasDisaster with a fire of 0.
struct PlainDistrict {
    bool unlocked = false;
    double unlockCost = 0;
    bool hasDisaster = false;
    float disasterFire = 0;
    std::vector<float> fires;
};
// The zero capacity doubles as "no usable tank": the refill condition tests it before dividing.
struct PlainStation {
    float water = 0;
    float capacity = 0;
};
// Filled once by Copy() and read through const references afterwards. The string maps use
// std::less<>, so a string_view or a literal is compared with the keys directly and no temporary
// std::string is built, which keeps heap allocations out of the baseline's lookups.
struct PlainWorld {
    std::map<std::string, PlainGenerator, std::less<>> generators;
    std::map<std::string, PlainGenerator, std::less<>> squares;  // level and unlock cost
    std::map<int, PlainDistrict> districts;
    std::map<int, PlainStation> stations;
    std::map<std::string, double, std::less<>> globals;
    // The progress service's three answers behind a completion test: the setting's step count, the stored
    // step, and whether the tutorial was finished.
    std::map<std::string, int, std::less<>> settingSteps;
    // Holds only steps above zero; a tutorial with no entry here has no stored step, and the
    // completion test then goes by the completed flag.
    std::map<std::string, int, std::less<>> storedSteps;
    std::map<std::string, bool, std::less<>> completed;
    bool running = false;
    bool onMainMenu = true;
    double money = 0;
    double techLifetime = 0;
    int prestigeLevel = 0;
    double prestigeProgress = 0;
    double prestigeRequired = 0;
};

// The position in this array is the case number in both switches below, so reordering or inserting
// an id means renumbering the cases there. The order is also the priority: the first due tutorial
// wins.
constexpr std::array<std::string_view, 10> kOrder = {"INTRO",        "UPGRADE_SQUARE", "UPGRADE_VEHICLE", "SECOND_VEHICLE",
                                                     "FIRST_DISASTER", "TAP_TO_FILL",  "BUILD_SQUARE",    "PRESTIGE",
                                                     "SPEND_TECH",     "NEW_DISTRICT"};

// An unknown id gives -1, which lets callers write ">= 0" for "exists" and makes tests such as ">
// 0" or "> 4" fail by themselves when the entry is missing.
int Level(const std::map<std::string, PlainGenerator, std::less<>>& m, std::string_view id)
{
    auto it = m.find(id);
    return it == m.end() ? -1 : it->second.level;
}

// Tells whether the player is already past what a tutorial teaches, even though it was never
// finished. Indices 4 and 5 have no case and fall to the default, so a disaster or an empty tank
// is judged by the start condition alone.
bool PlainShouldBeCompleted(const PlainWorld& w, int index)
{
    switch (index) {
    case 0: {
        // Any prestige counts as having learned this, but the truck must still exist: at level 0
        // with prestige 1 the answer is true, with prestige 0 it is false, and an absent truck
        // gives false at any prestige.
        const int truck = Level(w.generators, "D01_TRUCK_01");
        return truck >= 0 && (w.prestigeLevel > 0 || truck > 0);
    }
    case 1: {
        // The threshold is above 1, not above 0, because level 1 is exactly the level at which
        // this tutorial is due to start.
        const int square = Level(w.squares, "D01_S01");
        return square >= 0 && (w.prestigeLevel > 0 || square > 1);
    }
    // Levels 2 to 4 are neither past this tutorial nor able to start it, as the start condition
    // accepts only levels 0 and 1. A truck at level 2 therefore goes through both tests and is
    // turned down by the second.
    case 2: return Level(w.generators, "D01_TRUCK_01") > 4;
    case 3: return Level(w.generators, "D01_TRUCK_02") > 0;
    case 6: {
        const int square = Level(w.squares, "D01_S02");
        return square >= 0 && (w.prestigeLevel > 0 || square > 0);
    }
    case 7: return w.prestigeLevel > 1;
    case 8: {
        const int research = Level(w.generators, "RESEARCH_HELICOPTER");
        return research >= 0 && (research > 0 || w.prestigeLevel > 1);
    }
    case 9: {
        auto it = w.districts.find(2);
        return it != w.districts.end() && it->second.unlocked;
    }
    default: return false;
    }
}

// The start condition of one tutorial, asked only after both completion tests have said no. Most
// cases need the main menu to be alone on screen; the disaster case does not.
bool PlainShouldStart(const PlainWorld& w, int index)
{
    switch (index) {
    case 0: return w.onMainMenu && Level(w.generators, "D01_TRUCK_01") == 0;
    case 1: return w.onMainMenu && Level(w.squares, "D01_S01") == 1;
    case 2: {
        const int truck = Level(w.generators, "D01_TRUCK_01");
        // The cheap tests come first, so a truck above level 1 ends the case before the district
        // and the threshold are looked up.
        if (!w.onMainMenu || truck < 0 || truck > 1) return false;
        auto d = w.districts.find(1);
        auto g = w.globals.find(std::string_view("FIRE_LEVEL_FOR_TUTORIAL"));
        if (d == w.districts.end() || g == w.globals.end()) return false;
        // Either the disaster's own fire or one ordinary fire must reach the threshold by itself;
        // the fires are not summed. With a threshold of 10, two fires of 6 do not count, one of 10
        // does.
        if (d->second.hasDisaster && d->second.disasterFire >= g->second) return true;
        for (float fire : d->second.fires)
            if (fire >= g->second) return true;
        return false;
    }
    case 3: {
        auto it = w.generators.find(std::string_view("D01_TRUCK_02"));
        // Only a truck known and still at level 0 qualifies; the price compared below is that of
        // its first level.
        if (!w.onMainMenu || it == w.generators.end() || it->second.level != 0) return false;
        return w.money >= it->second.costOfLevel1;
    }
    case 4: {
        auto it = w.districts.find(1);
        return it != w.districts.end() && it->second.hasDisaster;
    }
    case 5: {
        if (!w.onMainMenu) return false;
        auto it = w.stations.find(1);
        // Written as a negated "greater than", so a capacity of zero, a negative one or NaN all
        // leave here and the division below has a positive divisor.
        if (it == w.stations.end() || !(it->second.capacity > 0.0f)) return false;
        // Due at a twentieth of the tank or less: 4 of 100 gives 0.04 and is due, 10 of 100 gives
        // 0.1 and is not.
        return it->second.water / it->second.capacity <= 0.05f;
    }
    case 6: {
        auto it = w.squares.find(std::string_view("D01_S02"));
        // For squares, costOfLevel1 carries the unlock cost, and having exactly that much money is
        // enough.
        return it != w.squares.end() && it->second.costOfLevel1 <= w.money && w.onMainMenu;
    }
    case 7: {
        if (!w.onMainMenu || !(w.prestigeRequired > 0)) return false;
        // Both values are narrowed to float before the division, and half of the requirement
        // already counts: 50 of 100 gives 0.5 and is due.
        return static_cast<float>(w.prestigeProgress) / static_cast<float>(w.prestigeRequired) >= 0.5f;
    }
    // Prestige must be exactly 1: at 0 it is too early, and from 2 on the completion test has
    // already dropped the tutorial.
    case 8: return w.onMainMenu && w.techLifetime > 0.0 && w.prestigeLevel == 1;
    case 9: {
        auto it = w.districts.find(2);
        if (it == w.districts.end() || it->second.unlocked || !w.onMainMenu) return false;
        // The comparison is strict, so for an unlock cost of 100 a balance of 50 is not enough,
        // while 51 is.
        return w.money > 0.5 * it->second.unlockCost;
    }
    default: return false;
    }
}

// A tutorial without a setting is never complete, whatever the other two maps say. Otherwise
// either source is enough: with 3 steps, a stored step of 3 completes it, while a stored step of 2
// leaves the decision to the completed flag.
bool PlainIsCompleted(const PlainWorld& w, std::string_view id)
{
    auto setting = w.settingSteps.find(id);
    if (setting == w.settingSteps.end()) return false;
    auto stored = w.storedSteps.find(id);
    if (stored != w.storedSteps.end() && stored->second >= setting->second) return true;
    auto done = w.completed.find(id);
    return done != w.completed.end() && done->second;
}

// Walks the list in order and stops at the first due tutorial. When nothing is due, every entry is
// tested, which is the long path this benchmark wants. The returned view points at a string
// literal, so it stays valid after the call.
std::string_view PlainFindDue(const PlainWorld& w)
{
    for (int i = 0; i < static_cast<int>(kOrder.size()); ++i) {
        const std::string_view id = kOrder[static_cast<size_t>(i)];
        if (PlainIsCompleted(w, id)) continue;
        if (PlainShouldBeCompleted(w, i)) continue;
        if (PlainShouldStart(w, i)) return kOrder[static_cast<size_t>(i)];
    }
    return "Unknown";
}

// The flow's states Check, TryDisaster and TryAny: whether one would start.
int PlainCheck(const PlainWorld& w)
{
    if (w.running) return 1;
    // The whole list is walked even though one id is of interest, so an earlier tutorial that is
    // due hides the first disaster here.
    if (PlainFindDue(w) == "FIRST_DISASTER") return 2;
    // A second full walk on purpose, because the flow asks twice; an idle pass thus tests twenty
    // entries. The results 1, 2, 3 and 0 are the same codes the measured side produces.
    const std::string_view any = PlainFindDue(w);
    return any != "Unknown" && any != "FIRST_DISASTER" ? 3 : 0;
}

// ---- the booted game ----

std::shared_ptr<platform::di::Container> GameContainer(platform::engine::Application& app)
{
    platform::engine::Scene scene = app.Scenes().GetSceneByName("Ravi - Vezo");
    // Until the scene is loaded the answer is null, and the same goes for a container that is not
    // built yet, so callers can poll from the first frame.
    if (!scene.IsValid()) return nullptr;
    auto c = platform::di::Contexts::Current().SceneContainer(scene);
    return c && c->IsBuilt() ? c : nullptr;
}

// False at every stage of the boot where something is still absent, which makes it usable as the
// loop condition.
bool Playing(platform::engine::Application& app)
{
    auto c = GameContainer(app);
    auto system = c ? c->TryResolve<game::GameSystem>() : nullptr;
    return system && system->IsPlaying();
}

// The values the ten conditions read, copied out of the game.
PlainWorld Copy(platform::di::Container& c)
{
    PlainWorld w;
    auto generators = c.Resolve<game::generators::IGeneratorsSystem>();
    for (const char* id : {"D01_TRUCK_01", "D01_TRUCK_02", "RESEARCH_HELICOPTER"}) {
        auto g = generators->Find(id);
        // Skipping leaves no entry, which Level() later reports as -1.
        if (!g) continue;
        PlainGenerator plain;
        plain.level = g->Level();
        plain.costOfLevel1 = g->GeneratorCalculator() ? g->GeneratorCalculator()->GetCost(1) : 0.0;
        w.generators[id] = plain;
    }
    auto squares = c.Resolve<game::squares::ISquaresSystem>();
    for (const char* id : {"D01_S01", "D01_S02"}) {
        auto s = squares->FindById(id);
        if (!s || !s->Progress()) continue;
        w.squares[id] = PlainGenerator{s->Progress()->Level(), s->Progress()->UnlockCost()};
    }
    for (const auto& district : c.Resolve<game::districts::IDistrictsSystem>()->Districts()) {
        PlainDistrict plain;
        plain.unlocked = district->IsUnlocked();
        plain.unlockCost = district->model ? district->model->GetUnlockCost() : 0.0;
        if (auto* disasters = district->Disasters(); disasters && disasters->ActiveDisaster()) {
            plain.hasDisaster = true;
            // Fire may be null on an active disaster; the disaster is still recorded, since the
            // first-disaster condition needs only its presence.
            plain.disasterFire = disasters->ActiveDisaster()->Fire ? disasters->ActiveDisaster()->Fire->Capacity() : 0.0f;
        }
        if (auto* fires = district->Fires())
            for (const auto& fire : fires->ActiveFires())
                if (fire) plain.fires.push_back(fire->Capacity());
        w.districts[district->Number()] = plain;
    }
    if (auto station = c.Resolve<game::stations::IFireStationsSystem>()->FindByDistrict(1); station && station->Deposit())
        w.stations[1] = PlainStation{station->Deposit()->Amount(), station->Deposit()->ContainerCapacity()};
    w.globals["FIRE_LEVEL_FOR_TUTORIAL"] = c.Resolve<game::IGlobalsService>()->GetFloat("FIRE_LEVEL_FOR_TUTORIAL");
    auto progress = c.Resolve<meta::tutorials::Secondary::ITutorialProgressService>();
    auto fireProgress = std::dynamic_pointer_cast<meta::tutorials::FireTutorialProgressService>(progress);
    auto settings = c.Resolve<meta::tutorials::Secondary::ITutorialSettingsProvider>();
    for (std::string_view view : kOrder) {
        const std::string id(view);
        if (auto* setting = settings->FindTutorial(id)) w.settingSteps[id] = setting->Steps();
        // StoredStep belongs to the concrete service, not to the interface, hence the cast above;
        // with another implementation the map simply stays empty.
        if (fireProgress && fireProgress->StoredStep(id) > 0) w.storedSteps[id] = fireProgress->StoredStep(id);
        w.completed[id] = progress->IsCompleted(id);
    }
    auto currencies = c.Resolve<game::currencies::ICurrenciesService>();
    w.money = currencies->Money()->GetAmount();
    w.techLifetime = currencies->Tech()->GetLifeTimeAmount();
    auto prestige = c.Resolve<game::IPrestigeService>();
    w.prestigeLevel = prestige->Level();
    w.prestigeProgress = prestige->GetProgressValue();
    // The requirement is that of the next level, so at prestige 0 the progress is measured against
    // level 1.
    w.prestigeRequired = prestige->GetProgressMinimunValueRequired(prestige->Level() + 1);
    w.running = c.Resolve<meta::tutorials::Primary::ITutorialsService>()->IsAnyTutorialRunning();
    auto ui = c.TryResolve<ui::FireUISystem>();
    auto dialog = c.TryResolve<ui::IDialogService>();
    // Without the UI system this is false and the benchmark stops with an error; without a dialog
    // service no dialog counts as visible.
    w.onMainMenu = ui && ui->MenusStackList().empty() && !(dialog && dialog->IsVisible());
    return w;
}

void BM_TutorialsCheck(benchmark::State& state)
{
    // The process id keeps simultaneous runs apart, and the removal below clears what an earlier
    // process with the same id may have left, so the game starts with no saved progress.
    const auto folder = std::filesystem::temp_directory_path() / ("bench_tutorials_check_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    {
        platform::engine::ApplicationOptions options;
        options.contentRoot = FIRE_CONTENT_DIR;
        options.dataFolder = folder.string();
        options.consoleLog = false;
        platform::engine::Application app(options);
        fire::RegisterAllTypes(app.Types());
        auto server = server::StartBuiltinServerIfConfigured(FIRE_CONTENT_DIR, app.Facts().persistentDataPath,
                                                             app.Facts().developmentBuild);
        platform::di::Contexts::Current().EnsureProjectContext();
        app.Scenes().LoadScene("Boot");
        // The login's replies come over real loopback HTTP, so the boot frames wait for them.
        for (int i = 0; i < 60 * 60 && !Playing(app); ++i) {
            app.Step(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // The loop also ends after 3600 frames without success, so the state is asked again before
        // the container is used.
        auto c = Playing(app) ? GameContainer(app) : nullptr;
        if (!c) {
            state.SkipWithError("the game scene never started playing");
        } else {
            if (auto settings = c->TryResolve<kernel::KernelSettings>())
                settings->maxInactivityDuration = std::numeric_limits<float>::infinity();
            auto tutorials = c->Resolve<meta::tutorials::Primary::ITutorialsService>();
            auto helper = c->Resolve<meta::tutorials::FireTutorialsHelper>();
            // A mid-game city: the new game's tutorial finished and put away with its dialogue, the first
            // truck and the first square at level 2, the second truck bought, and little money. Nothing else is due.
            if (auto runner = std::dynamic_pointer_cast<meta::tutorials::Primary::TutorialsService>(tutorials))
                if (!runner->CurrentTutorialId().empty()) tutorials->FinishTutorial(runner->CurrentTutorialId());
            // The flow would start whatever comes due meanwhile; the passes below are its check, made by hand.
            if (auto* flow = platform::engine::GameObject::Find("Tutorials/TutorialsFlow")) flow->SetActive(false);
            if (auto dialog = c->TryResolve<ui::IDialogService>()) dialog->HideDialog({});
            if (auto input = c->TryResolve<ui::FilteredInputModule>()) input->Unlock();
            if (auto camera = c->TryResolve<scene::ICameraService>()) camera->Unlock();
            auto generators = c->Resolve<game::generators::IGeneratorsSystem>();
            // Each level sits just past a condition: truck 2 completes INTRO and is too high to
            // start UPGRADE_VEHICLE, square 2 completes UPGRADE_SQUARE, and the second truck at 1
            // completes SECOND_VEHICLE.
            for (auto [id, level] : {std::pair{"D01_TRUCK_01", 2}, std::pair{"D01_S01", 2}, std::pair{"D01_TRUCK_02", 1}})
                if (auto g = generators->Find(id))
                    while (g->Level() < level) g->LevelUpFree();
            // Set after the purchases and kept low, because BUILD_SQUARE and NEW_DISTRICT become
            // due through money.
            c->Resolve<game::currencies::ICurrenciesService>()->Money()->SetAmount(5.0, "BENCH");
            // Two seconds of game time for the changes to settle. No frame is stepped after this,
            // so the copy taken next keeps matching the game during the passes.
            app.RunFrames(120, kFrame);
            const PlainWorld plain = Copy(*c);
            const std::string due = tutorials->FindTutorialToStart();
            const std::string dueMessage = "tutorial " + due + " is due";
            auto runner = std::dynamic_pointer_cast<meta::tutorials::Primary::TutorialsService>(tutorials);
            const std::string running = "tutorial " + (runner ? runner->CurrentTutorialId() : std::string()) + " runs";
            // These guards must precede the first pass: the measured calls really start a tutorial
            // when one is due, and that would change the state both sides are compared on.
            if (tutorials->IsAnyTutorialRunning()) state.SkipWithError(running.c_str());
            else if (due != "Unknown") state.SkipWithError(dueMessage.c_str());
            else if (PlainFindDue(plain) != "Unknown") state.SkipWithError("the plain copy finds a tutorial due");
            else if (!plain.onMainMenu) state.SkipWithError("the main menu is not alone on screen");
            else {
                long long subjectAllocations = 0, baselineAllocations = 0;
                bool counting = false;
                auto subject = [&] {
                    // The counter is read around each pass and only the difference is added, so
                    // allocations made between passes do not count.
                    const long long before = bench::ThreadAllocations();
                    int outcome = 0;
                    // The order matches PlainCheck, and a pass that reaches the last call has had
                    // both earlier ones say no.
                    if (tutorials->IsAnyTutorialRunning()) outcome = 1;
                    else if (helper->TryStartTutorial(meta::tutorials::eFireTutorial::FIRST_DISASTER)) outcome = 2;
                    else if (helper->TryStartAnyTutorial()) outcome = 3;
                    benchmark::DoNotOptimize(outcome);
                    if (counting) subjectAllocations += bench::ThreadAllocations() - before;
                };
                auto baseline = [&] {
                    const long long before = bench::ThreadAllocations();
                    benchmark::DoNotOptimize(PlainCheck(plain));
                    if (counting) baselineAllocations += bench::ThreadAllocations() - before;
                };
                // Warm-up: whatever a first pass sets up is not a steady pass.
                for (int i = 0; i < 100; ++i) {
                    subject();
                    baseline();
                }
                // Raised only now, so the hundred warm-up passes stay out of both totals.
                counting = true;
                bench::SideBySide(state, subject, baseline);
                // Read after the measured loop, when the iteration count is final; 40000
                // allocations over 20000 iterations would show as 2.
                const auto passes = static_cast<double>(state.iterations());
                state.counters["allocs/pass"] = benchmark::Counter(static_cast<double>(subjectAllocations) / passes);
                state.counters["baseline_allocs/pass"] =
                    benchmark::Counter(static_cast<double>(baselineAllocations) / passes);
                // Had a pass started one, later passes would have returned at the first test and
                // the timing would describe a much shorter path.
                if (tutorials->IsAnyTutorialRunning()) state.SkipWithError("the check started a tutorial");
            }
        }
        // Reached on the error paths too. The enclosing block then destroys the server handle and
        // the application before their data folder is deleted.
        app.Quit();
    }
    std::filesystem::remove_all(folder);
}
// A fixed count spares the library's trial runs for choosing one, each of which would boot the
// whole game again.
BENCHMARK(BM_TutorialsCheck)->Iterations(20000);

} // namespace

BENCHMARK_MAIN();

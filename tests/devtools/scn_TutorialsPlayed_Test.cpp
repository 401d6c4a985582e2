// Every game tutorial played to its end by the headless run's scripted player, on the real boot against the
// built-in server: each row boots a new game with the tutorials held back, sets up a city in which that
// tutorial is the first due (the earlier tutorials' goals reached, the row's own condition made true), lets
// the tutorials flow start it, and then only the player's taps through the real hit test move it on.

#include "tests/game/scn_Boot.h"

#include "devtools/headless/HeadlessTutorialPlayer.h"
#include "game/GameReport.h"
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
#include "game/prestige/IPrestigeService.h"
#include "game/resources/FireContainer.h"
#include "game/resources/WaterContainer.h"
#include "game/squares/ISquaresSystem.h"
#include "game/squares/SquareController.h"
#include "game/stations/FireStationController.h"
#include "game/stations/IFireStationsSystem.h"
#include "game/models/StatisticConstants.h"
#include "kernel/GameSettings.h"
#include "kernel/KernelSettings.h"
#include "kernel/save/AESDataEncoder.h"
#include "kernel/save/SaveKeyConfig.h"
#include "meta/tutorials/ITutorialProgressService.h"
#include "meta/tutorials/ITutorialSettingsProvider.h"
#include "meta/tutorials/ITutorialsService.h"
#include "meta/tutorials/TutorialsService.h"
#include "meta/tutorials/game/FireTutorialProgressService.h"
#include "meta/statistics/IStatisticsSystem.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Resources.h"
#include "platform/ui/UiDump.h"
#include "scene/camera/CameraInput.h"
#include "scene/camera/CameraService.h"
#include "ui/framework/FilteredInputModule.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using meta::tutorials::Primary::ITutorialsService;

// Plays each tutorial of a table from start to end on a freshly booted game. A row first shapes
// the city while tutorials are still disabled, the body checks that the row's tutorial is the next
// one due, then clears the flag and lets a scripted player act after each frame. Every change of
// the stored step is compared with the save file and the report, and the row's goal is checked at
// the end. The rows work through the fixture's public helpers, so the order of boot, city, flag
// and play matters.
class Played;

struct Row {
    // Serves as the tutorial's id, the folder suffix and the test's name, so it must be unique and
    // made of letters, digits and underscores.
    const char* id;
    // Makes the row's tutorial the first due one.
    std::function<void(Played&)> setUp;
    // What the tutorial's end must have brought about.
    std::function<void(Played&)> goal;
};

// Fixture with one booted game per row. The helpers and state are public because the rows'
// functions are not members and receive the fixture as an argument.
class Played : public ::testing::TestWithParam<Row> {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() /
                 ("scn_tutorials_played_" + std::to_string(::getpid()) + "_" + GetParam().id);
        std::filesystem::remove_all(folder);
        game = std::make_unique<scntest::BootedGame>(folder);
        ASSERT_TRUE(game->StepUntilPlaying()) << "the game scene never started playing";
        c = game->GameContainer();
        ASSERT_TRUE(c);
        // An infinite limit cannot be exceeded, however long the run goes on without real input.
        if (auto settings = c->TryResolve<kernel::KernelSettings>())
            settings->maxInactivityDuration = std::numeric_limits<float>::infinity();
    }
    void TearDown() override
    {
        // The container reference is dropped first, so the fixture does not keep the container
        // alive while the game shuts down.
        c.reset();
        game.reset();
        std::filesystem::remove_all(folder);
    }

public:
    template <class T>
    std::shared_ptr<T> Get() const
    {
        return c->Resolve<T>();
    }
    std::shared_ptr<game::generators::IGeneratorController> Generator(const std::string& id) const
    {
        return Get<game::generators::IGeneratorsSystem>()->Find(id);
    }
    int Level(const std::string& id) const
    {
        auto g = Generator(id);
        // -1 marks an unknown generator, apart from level 0 of one that exists but is not built.
        return g ? g->Level() : -1;
    }
    // Takes a target level, not a number of steps: with the truck at 1, RaiseTo("D01_TRUCK_01", 5)
    // adds four levels. A generator already at or above the target is left alone.
    void RaiseTo(const std::string& id, int level)
    {
        auto g = Generator(id);
        ASSERT_TRUE(g) << id;
        while (g->Level() < level) g->LevelUpFree();
    }
    std::shared_ptr<game::currencies::ICurrencyController> Money() const
    {
        return Get<game::currencies::ICurrenciesService>()->Money();
    }
    // Replaces the balance instead of adding to it, so a row knows exactly what the player can
    // spend.
    void SetMoney(double amount) { Money()->SetAmount(amount, "TEST"); }
    std::shared_ptr<game::districts::DistrictController> District(int number) const
    {
        return Get<game::districts::IDistrictsSystem>()->FindByNumber(number);
    }
    std::shared_ptr<game::stations::FireStationController> Station() const
    {
        return Get<game::stations::IFireStationsSystem>()->FindByDistrict(1);
    }

    // The goals of the tutorials before the row's, in priority order, so none of them is due.
    void EarlierGoals(const std::string& upTo)
    {
        // Must follow the game's own priority order, or the check for the first due tutorial
        // fails.
        const std::vector<std::string> order = {"INTRO",          "UPGRADE_SQUARE", "UPGRADE_VEHICLE", "SECOND_VEHICLE",
                                                "FIRST_DISASTER", "TAP_TO_FILL",    "BUILD_SQUARE",    "PRESTIGE",
                                                "SPEND_TECH",     "NEW_DISTRICT"};
        // Stops at the row's own id: for UPGRADE_VEHICLE it raises the first truck to 1 and the
        // square to 2, then returns. Ids without a branch, such as TAP_TO_FILL or PRESTIGE, change
        // nothing; they are expected not to be due until their own condition is made true.
        for (const std::string& id : order) {
            if (id == upTo) return;
            if (id == "INTRO") RaiseTo("D01_TRUCK_01", 1);
            if (id == "UPGRADE_SQUARE") RaiseTo("D01_S01", 2);
            if (id == "UPGRADE_VEHICLE") RaiseTo("D01_TRUCK_01", 5);
            if (id == "SECOND_VEHICLE") RaiseTo("D01_TRUCK_02", 1);
            if (id == "BUILD_SQUARE") RaiseTo("D01_S02", 1);
        }
    }

    // The saved file's tutorial part.
    nlohmann::json SavedTutorials() const
    {
        std::ifstream in(folder / "Save" / "LocalSave.json", std::ios::binary);
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        const platform::crypto::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto keys = kernel::SaveKeyConfig::Load(FIRE_CONTENT_DIR);
        kernel::AESDataEncoder encoder(keys->keyText, keys->salt);
        auto plain = encoder.DecodeData(bytes);
        // A null JSON value stands for a save that cannot be decoded, parsed or that has no
        // tutorial part, so callers test is_object() first.
        if (!plain) return nullptr;
        // The last argument turns exceptions off: bad text gives a discarded value, which
        // is_object() rejects.
        auto model = nlohmann::json::parse(*plain, nullptr, false);
        return model.is_object() && model.contains("tutorial") ? model["tutorial"] : nullptr;
    }

    // A new game's buildings go up over its first seconds: plays on until `start` finds one to set on fire.
    template <class Start>
    auto Burning(Start&& start)
    {
        // Tried once before any stepping, then once after each of up to 7200 frames, two minutes
        // of game time. start is called until it returns something truthy, so it must bear
        // repetition; the result stays empty if nothing could burn.
        auto fire = start();
        for (int i = 0; i < 60 * 120 && !fire; ++i) {
            game->app->Step(1.0f / 60.0f);
            fire = start();
        }
        return fire;
    }
    bool CameraTakesInput() const
    {
        // Answers false as well when the service is of another type or has no controller or input
        // yet.
        auto camera = std::dynamic_pointer_cast<scene::CameraService>(Get<scene::ICameraService>());
        auto* controller = camera ? camera->Controller() : nullptr;
        return controller && controller->Input() && controller->Input()->IsEnabled();
    }

    std::filesystem::path folder;
    std::unique_ptr<scntest::BootedGame> game;
    std::shared_ptr<platform::di::Container> c;
    // Carries a level from a row's setUp to its goal. Each test has its own fixture, so no row
    // sees another's value.
    int generationBefore = 0;
};

TEST_P(Played, TheScriptedPlayerTapsTheTutorialThroughToItsEnd)
{
    const Row& row = GetParam();
    const std::string id = row.id;
    // The concrete classes are needed here for calls such as FindTutorialToStart and StoredStep; a
    // failed cast is caught by the assertion below.
    auto tutorials = std::dynamic_pointer_cast<meta::tutorials::Primary::TutorialsService>(Get<ITutorialsService>());
    auto progress = std::dynamic_pointer_cast<meta::tutorials::FireTutorialProgressService>(
        Get<meta::tutorials::Secondary::ITutorialProgressService>());
    ASSERT_TRUE(tutorials && progress);
    ASSERT_FALSE(tutorials->IsAnyTutorialRunning()) << "the tutorials are held back until the city is set up";
    const auto* setting = Get<meta::tutorials::Secondary::ITutorialSettingsProvider>()->FindTutorial(id);
    ASSERT_TRUE(setting) << id;
    const int steps = setting->Steps();

    row.setUp(*this);
    // A failed ASSERT inside a row's function or a helper leaves just that function, so the body
    // has to stop by itself.
    if (HasFatalFailure()) return;
    ASSERT_EQ(tutorials->FindTutorialToStart(), id) << "the row's tutorial is the first due";
    // Cleared only after the check above, so no tutorial can start on a half-prepared city.
    game->app->GetResources().Load<kernel::GameSettings>("settings/GameSettings")->TUTORIAL_DISABLED = false;

    // The tutorials flow starts it within its second; from then on only the player acts.
    devtools::HeadlessTutorialPlayer player(*game->app);
    bool started = false;
    int lastStep = 0;
    std::vector<int> savedSteps;
    std::vector<std::string> reported;
    game::GameReport report(c);
    // At most 14400 frames, four minutes of game time, so a stuck tutorial ends in the failure
    // message below instead of hanging.
    for (int frame = 0; frame < 60 * 240; ++frame) {
        game->app->Step(1.0f / 60.0f);
        player.AfterFrame();
        // Latched, because the current id no longer matches once the tutorial is over.
        started = started || tutorials->CurrentTutorialId() == id;
        // Acts on changes only. lastStep begins at 0, so the first entry comes with the first step
        // stored.
        if (const int step = progress->StoredStep(id); step != lastStep) {
            // Every step reaches the saved file at once.
            lastStep = step;
            const auto saved = SavedTutorials();
            // -1 marks a file that is unreadable or lacks this id, which then shows up as a
            // mismatch in the list compared below.
            savedSteps.push_back(saved.is_object() ? saved["tutorialsSteps"].value(id, -1) : -1);
            reported.push_back(report.TutorialsSummary());
        }
        // Without started the loop would end in its first frames, when nothing runs yet.
        if (started && !tutorials->IsAnyTutorialRunning()) break;
    }
    ASSERT_TRUE(started) << id << " never started";
    EXPECT_FALSE(tutorials->IsAnyTutorialRunning()) << id << " still runs after " << player.TapCount()
                                                    << " taps, locked to "
                                                    << Get<ui::FilteredInputModule>()->clickableObject.value_or("(none)")
                                                    << "\n"
                                                    << platform::ui::DumpVisibleTree();
    EXPECT_TRUE(progress->IsCompleted(id));
    EXPECT_EQ(progress->StoredStep(id), steps);
    std::vector<int> expectedSteps;
    // With three steps the saved list must be 1, 2, 3: a skipped, repeated or late save breaks the
    // equality.
    for (int step = 1; step <= steps; ++step) expectedSteps.push_back(step);
    EXPECT_EQ(savedSteps, expectedSteps) << "each step saved as it was reached";
    // The report's field: the step while it plays, then one more completed and none playing.
    std::vector<std::string> expectedReport;
    // Stops before the last step, whose report already counts the tutorial as completed. For three
    // steps: 1/3, 2/3, then "tutorials 1/10 -". The count starts at 0 even in late rows because
    // EarlierGoals reaches goals without marking tutorials completed.
    for (int step = 1; step < steps; ++step)
        expectedReport.push_back("tutorials 0/10 " + id + " " + std::to_string(step) + "/" + std::to_string(steps));
    expectedReport.push_back("tutorials 1/10 -");
    EXPECT_EQ(reported, expectedReport);
    const auto saved = SavedTutorials();
    ASSERT_TRUE(saved.is_object());
    EXPECT_NE(std::find(saved["completedTutorials"].begin(), saved["completedTutorials"].end(), id),
              saved["completedTutorials"].end());
    row.goal(*this);

    // Nothing stays locked: the input takes every tap and the camera moves again.
    EXPECT_FALSE(Get<ui::FilteredInputModule>()->clickableObject.has_value())
        << *Get<ui::FilteredInputModule>()->clickableObject;
    EXPECT_TRUE(CameraTakesInput());
}

// Must stay above the INSTANTIATE line: both are initialised at program start in file order, and
// ValuesIn reads this vector then.
const std::vector<Row> kRows = {
    {"INTRO", [](Played&) {}, [](Played& p) { EXPECT_EQ(p.Level("D01_TRUCK_01"), 1); }},
    {"UPGRADE_SQUARE", [](Played& p) { p.EarlierGoals("UPGRADE_SQUARE"); },
     [](Played& p) { EXPECT_EQ(p.Level("D01_S01"), 2); }},
    {"UPGRADE_VEHICLE",
     [](Played& p) {
         p.EarlierGoals("UPGRADE_VEHICLE");
         // District 1 may have nothing to burn yet, hence the retry over frames.
         auto fire = p.Burning([&p] { return p.District(1)->Fires()->ForceStartNewFire(); });
         ASSERT_TRUE(fire) << "no building of district 1 could burn";
         // Raises a small fire to 2 and leaves a bigger one as it is: 0.5 becomes 2, 3 stays 3.
         if (fire->Capacity() < 2.0f) fire->SetCapacity(2.0f);
     },
     [](Played& p) { EXPECT_EQ(p.Level("D01_TRUCK_01"), 5); }},
    {"SECOND_VEHICLE",
     [](Played& p) {
         p.EarlierGoals("SECOND_VEHICLE");
         // Exactly the price of the first level, so the purchase the goal expects can be paid.
         p.SetMoney(p.Generator("D01_TRUCK_02")->GeneratorCalculator()->GetCost(1));
     },
     [](Played& p) { EXPECT_EQ(p.Level("D01_TRUCK_02"), 1); }},
    {"FIRST_DISASTER",
     [](Played& p) {
         p.EarlierGoals("FIRST_DISASTER");
         auto* disasters = p.District(1)->Disasters();
         // Starting returns nothing useful here, so the active disaster is read back; while it is
         // null, Burning tries again in the next frame.
         ASSERT_TRUE(p.Burning([disasters] {
             disasters->ForceStartDisaster();
             return disasters->ActiveDisaster();
         })) << "no special building of district 1 could burn";
     },
     [](Played& p) { EXPECT_EQ(p.Level("D01_TRUCK_02"), 1) << "nothing bought"; }},
    {"TAP_TO_FILL",
     [](Played& p) {
         p.EarlierGoals("TAP_TO_FILL");
         // Empty: the station refills while the flow's check comes round, and stays under 5 % until then.
         auto* water = p.Station()->Deposit()->Water();
         water->Substract(water->Amount());
         // Taken before play, so the goal can ask for one level more without assuming the starting
         // level.
         p.generationBefore = p.Level("D01_STATION_GENERATION");
     },
     [](Played& p) {
         EXPECT_EQ(p.Level("D01_STATION_GENERATION"), p.generationBefore + 1);
         EXPECT_GE(p.Get<meta::statistics::Primary::IStatisticsSystem>()->GetInt(game::StatisticConstants::TapOnFirestation), 1);
     }},
    {"BUILD_SQUARE",
     [](Played& p) {
         p.EarlierGoals("BUILD_SQUARE");
         // The headless interface lays every world marker's canvas out at the screen's centre, where the next
         // district's unlock marker, drawn later, covers this square's build button: out of the way here.
         if (auto* marker = platform::engine::GameObject::Find("DistrictUnlockView(Clone)")) marker->SetActive(false);
         // Exactly the unlock cost, set after EarlierGoals so that nothing done there alters the
         // balance.
         p.SetMoney(p.Get<game::squares::ISquaresSystem>()->FindById("D01_S02")->Progress()->UnlockCost());
     },
     [](Played& p) { EXPECT_GE(p.Level("D01_S02"), 1); }},
    {"PRESTIGE",
     [](Played& p) {
         p.EarlierGoals("PRESTIGE");
         auto prestige = p.Get<game::IPrestigeService>();
         // Earned money is the progress: paid in and spent again, so the balance stays as it was.
         const double earned = 0.5 * prestige->GetProgressMinimunValueRequired(prestige->Level() + 1);
         p.Money()->AddAmount(earned, "TEST", "TEST", "");
         p.Money()->SpendAmount(earned, "TEST", "TEST", "");
     },
     [](Played& p) { EXPECT_EQ(p.Get<game::IPrestigeService>()->Level(), 0) << "the player is not made to prestige"; }},
    {"SPEND_TECH",
     [](Played& p) {
         p.EarlierGoals("SPEND_TECH");
         auto prestige = p.Get<game::IPrestigeService>();
         // The current data is taken, changed in its level alone and loaded back, so the other
         // fields keep their values.
         auto model = prestige->GeneratePersistenData();
         model.level = 1;
         prestige->LoadPersistentData(model);
         auto tech = p.Get<game::currencies::ICurrenciesService>()->Tech();
         // Adds to the balance rather than setting it, so at least the price of the first level is
         // there.
         tech->AddAmount(p.Generator("RESEARCH_HELICOPTER")->GeneratorCalculator()->GetCost(1), "TEST", "TEST", "");
     },
     [](Played& p) { EXPECT_EQ(p.Level("RESEARCH_HELICOPTER"), 1); }},
    {"NEW_DISTRICT",
     [](Played& p) {
         p.EarlierGoals("NEW_DISTRICT");
         // Just above half the unlock cost: 1000 gives 500.01. That is too little to buy the
         // district, which the goal expects to stay locked.
         p.SetMoney(0.5 * p.District(2)->model->GetUnlockCost() + 0.01);
     },
     [](Played& p) { EXPECT_FALSE(p.District(2)->IsUnlocked()) << "nothing bought"; }},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Row's namespace; without
// it a failing row would be printed as raw bytes.
void PrintTo(const Row& row, std::ostream* os) { *os << row.id; }

INSTANTIATE_TEST_SUITE_P(EveryTutorial, Played, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.id); });

} // namespace

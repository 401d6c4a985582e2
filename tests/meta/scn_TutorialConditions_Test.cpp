// The ten tutorials' start and completion conditions on the real game scene, with District_01 bound and the
// values set directly through the game's own services: one table, each row from the same starting world.
#include "game/buildings/BuildingSubControllers.h"
#include "game/buildings/IBuildingController.h"
#include "game/buildings/BuildingController.h"
#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/MoneyCurrencyController.h"
#include "game/dangers/DangersSystems.h"
#include "game/districts/DistrictController.h"
#include "game/districts/DistrictSubControllers.h"
#include "game/districts/IDistrictsSystem.h"
#include "game/resources/FireContainer.h"
#include "game/generators/GeneratorCalculator.h"
#include "game/generators/IGeneratorController.h"
#include "game/generators/IGeneratorsSystem.h"
#include "game/prestige/IPrestigeService.h"
#include "game/resources/IResourceContainerController.h"
#include "game/resources/WaterContainer.h"
#include "game/squares/ISquaresSystem.h"
#include "game/squares/SquareController.h"
#include "game/stations/FireStationController.h"
#include "game/stations/IFireStationsSystem.h"
#include "meta/tutorials/TutorialController.h"
#include "meta/tutorials/TutorialsService.h"
#include "tests/game/scn_Boot.h"
#include "ui/FireUISystem.h"
#include "ui/dialog/DialogData.h"
#include "ui/dialog/IDialogService.h"
#include "game/currencies/TechCurrencyController.h"
#include "game/prestige/PrestigePersistentModel.h"
#include "ui/settings/SettingsMenuController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// gtest builds a new fixture for each test, so each test boots its own game. The rows of the table
// test share one game, which is why Base puts the values back between them.
class TutorialConditions : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps two test runs on one machine out of each other's folder. The folder
        // is cleared before the boot, in case an earlier process with the same id left something
        // there.
        folder = std::filesystem::temp_directory_path() / ("scn_tutorial_conditions_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        game = std::make_unique<scntest::BootedGame>(folder);
        // If the boot fails, the assertion leaves SetUp and gtest skips the test body but still
        // runs TearDown. The container pointer is then still null, and resetting a null pointer
        // does nothing.
        ASSERT_TRUE(game->StepUntilPlaying());
        c = game->GameContainer();
        Run(1.0f);
    }
    void TearDown() override
    {
        // The fixture lets go of the container before it destroys the game, and the folder goes
        // last, when the game that was booted on it is gone.
        c.reset();
        game.reset();
        std::filesystem::remove_all(folder);
    }
    // Adding 0.5 before the cast rounds to the nearest whole frame, so a product that falls just
    // below a whole number doesn't lose one: 0.6 seconds gives about 36.5, cut to 36 frames.
    void Run(float seconds) { game->app->RunFrames(static_cast<int>(seconds * 60.0f + 0.5f), 1.0f / 60.0f); }

    std::shared_ptr<game::generators::IGeneratorController> Generator(const std::string& id) const
    {
        return c->Resolve<game::generators::IGeneratorsSystem>()->Find(id);
    }
    // The level is written straight into the model, so nothing is paid for it. The id has to name
    // an existing generator.
    void SetLevel(const std::string& id, int level) const { Generator(id)->GeneratorBaseModel()->level = level; }
    void SetMoney(double amount) const { c->Resolve<game::currencies::ICurrenciesService>()->Money()->SetAmount(amount, "TEST"); }
    void SetPrestige(int level) const
    {
        // A whole default model is loaded with only the level filled in. This also puts back the
        // lifetime amount that SetPrestigeProgress moves, so no progress row leaks into a later
        // one.
        game::PrestigePersistentModel model;
        model.level = level;
        c->Resolve<game::IPrestigeService>()->LoadPersistentData(model);
    }
    void SetWater(float amount, float capacity) const
    {
        auto* water = c->Resolve<game::stations::IFireStationsSystem>()->FindByDistrict(1)->Deposit()->Water();
        // The new capacity is in place before any water is added. The amount is read again after
        // that change, so whatever the tank then holds is drained: 6.25 of 125 means capacity 125,
        // down to empty, then up by 6.25.
        water->SetCapacity(capacity);
        water->Substract(water->Amount());
        water->Add(amount);
    }
    std::shared_ptr<game::districts::DistrictController> District(int number) const
    {
        return c->Resolve<game::districts::IDistrictsSystem>()->FindByNumber(number);
    }
    // A burning fire of district 1 on its one building that can burn, of that size.
    std::shared_ptr<game::resources::FireContainer> Fire(float capacity) const
    {
        auto fire = District(1)->Fires()->ForceStartNewFire();
        // EXPECT is used here because gtest's ASSERT macros can only stand in functions that
        // return void. A missing fire is recorded as a failure, and the null is handed back to the
        // caller.
        EXPECT_TRUE(fire) << "no building of district 1 could burn";
        if (fire) fire->SetCapacity(capacity);
        return fire;
    }
    // District 1's disaster, its fire of that size. A building's first disaster opens its cinematic over the
    // city; the buildings here have had one before, so the city stays on its main screen.
    void Disaster(float capacity) const
    {
        auto dangers = c->Resolve<game::IDangersService>();
        // A building is marked only while its count is 0, so one that has already had a disaster
        // isn't marked again by a later row.
        for (const auto& special : District(1)->SpecialBuildings()->FindAll({}))
            if (dangers->GetDisastersCountInBuilding(special->Id()) == 0) dangers->SetBuildingAsAffectedByDisaster(special->Id());
        auto* disasters = District(1)->Disasters();
        disasters->ForceStartDisaster();
        const auto& disaster = disasters->ActiveDisaster();
        // A failed ASSERT leaves only this helper. The row still goes on to its expectations, with
        // this failure already recorded under the row's trace.
        ASSERT_TRUE(disaster && disaster->Fire) << "no special building of district 1 could burn";
        disaster->Fire->SetCapacity(capacity);
    }
    // District 2 is not bound to a scene, so it has no building to burn: its fire and its disaster are the
    // dangers' own, told to its district, as the district would have started them.
    void FireInDistrict2(float capacity) const
    {
        auto fire = c->Resolve<game::IDangersService>()->CreateFire(2, 0, District(2)->Fires());
        ASSERT_TRUE(fire);
        fire->SetCapacity(capacity);
    }
    void DisasterInDistrict2() const
    {
        auto disaster = c->Resolve<game::IDangersService>()->CreateDisaster(2, 0, nullptr, District(2)->Disasters());
        ASSERT_TRUE(disaster && disaster->Fire);
        // This is the same capacity as in the district 1 disaster row, so a disaster too small to
        // matter can't be the reason why FIRST_DISASTER stays false here.
        disaster->Fire->SetCapacity(2.0f);
    }
    // Every fire and disaster put out by the dangers' own pass. A building turns back from its fire as its
    // view plays the change, and is offered no fire until it has; nor while its reward waits to be collected.
    void PutOutFires() const
    {
        auto fires = c->Resolve<game::FiresSystem>();
        // Asked again after each frame, this is true as long as at least one building of district
        // 1 is still changing its state.
        auto settling = [this] {
            for (const auto& building : District(1)->Buildings()->Buildings())
                if (building->IsTransitioning()) return true;
            return false;
        };
        // With nothing burning and nothing changing the loop is skipped and no frame is stepped.
        // The limit of five rounds keeps a fire that won't go out from hanging the test; the
        // expectation after the loop reports it instead.
        for (int round = 0; round < 5 && (fires->ActiveCount() > 0 || settling()); ++round) {
            // Each fire is drained by its own amount first, and then the two passes are called by
            // hand, extinguishing before removal, so putting the fires out doesn't wait for the
            // game's own frames.
            for (const auto& fire : fires->FindAll([](const game::resources::FireContainer&) { return true; }))
                fire->Substract(fire->Amount());
            fires->ExtinguishPass();
            fires->RemovalPass();
            // Frames are stepped only until the buildings have settled, and for ten seconds of
            // play, or 600 frames, at most in each round.
            for (int frame = 0; frame < 10 * 60 && settling(); ++frame) game->app->Step(1.0f / 60.0f);
        }
        EXPECT_EQ(fires->ActiveCount(), 0u);
        for (const auto& building : District(1)->Buildings()->Buildings()) {
            // Money and Parts can each be null for a building, so both are checked. The waiting
            // reward is emptied by its own amount rather than collected.
            if (auto* money = building->Money()) money->RemoveMoney(money->Amount());
            if (auto* parts = building->Parts()) parts->RemoveParts(parts->Amount());
        }
    }
    // The money earned since the last prestige set to that share of the next level's requirement.
    void SetPrestigeProgress(double share) const
    {
        auto prestige = c->Resolve<game::IPrestigeService>();
        // The requirement is that of the level after the current one. Base has put prestige at 0,
        // so the PRESTIGE rows measure their share against level 1.
        const double required = prestige->GetProgressMinimunValueRequired(prestige->Level() + 1);
        ASSERT_GT(required, 0.0);
        // Earned, then the part earned before the last prestige moved so that exactly the share remains.
        auto money = c->Resolve<game::currencies::ICurrenciesService>()->Money();
        // Say 400 is required, the share is 0.5 and 1000 was earned before. Adding 200 makes 1200,
        // the earlier part becomes 1000, and 200 remains as progress. Earning the share first
        // keeps the earlier part from falling below zero when little has been earned yet.
        money->AddAmount(share * required, "TEST", "TEST", "");
        // Unlike SetPrestige, this starts from the current data and changes one field, so the
        // prestige level stays as it was.
        game::PrestigePersistentModel model = prestige->GeneratePersistenData();
        model.previousPrestigeLifetimeAmount = money->GetLifeTimeAmount() - share * required;
        prestige->LoadPersistentData(model);
        // The comparison is exact on purpose. Taking two large doubles from each other can round,
        // and a progress slightly under the share would put the 0.5 row on the wrong side of its
        // limit.
        ASSERT_EQ(prestige->GetProgressValue(), share * required) << "the share is met exactly";
    }
    void OpenMenu() const
    {
        c->Resolve<ui::SettingsMenuController>()->ShowMenu();
        // Without this check, the row with a menu open could pass although no menu had been
        // stacked.
        ASSERT_FALSE(c->Resolve<ui::FireUISystem>()->MenusStackList().empty());
    }
    // Every row starts here: a new player on the main screen with nothing bought and nothing burning.
    void Base() const
    {
        // A row may leave a menu stacked, as the FIRST_DISASTER one does. The menus go first, so
        // that the frames PutOutFires may step run without them.
        auto ui = c->Resolve<ui::FireUISystem>();
        while (!ui->MenusStackList().empty()) ui->HideTopMostMenu();
        // This comes before the values are set because it can step the game, and play could change
        // them. In the table test no frame is stepped after it, so the conditions read just what
        // Base and the row have set.
        PutOutFires();
        for (const char* id : {"D01_TRUCK_01", "D01_TRUCK_02", "D01_S02", "RESEARCH_HELICOPTER"}) SetLevel(id, 0);
        // Level 1 is this square's starting level, unlike the generators above. The UPGRADE_SQUARE
        // row "at 1" sets nothing and relies on it.
        SetLevel("D01_S01", 1);
        SetMoney(0.0);
        SetPrestige(0);
        // Half full is well above the limit at which TAP_TO_FILL starts.
        SetWater(50.0f, 100.0f);
        District(2)->model->isUnlocked = false;
    }
    meta::tutorials::TutorialController& Tutorial(const std::string& id) const
    {
        // FindController is called on the concrete service. Casting a reference throws
        // std::bad_cast if another implementation is bound, and the test then fails at this point.
        auto& runner = dynamic_cast<meta::tutorials::Primary::TutorialsService&>(
            *c->Resolve<meta::tutorials::Primary::ITutorialsService>());
        auto* controller = runner.FindController(id);
        EXPECT_TRUE(controller) << id;
        return *controller;
    }

    std::filesystem::path folder;
    std::unique_ptr<scntest::BootedGame> game;
    std::shared_ptr<platform::di::Container> c;
};

TEST_F(TutorialConditions, EachTutorialStartsAndCountsAsCompletedExactlyAsItsRowSays)
{
    // A row is one change on top of Base and the answers expected after it. The text in what only
    // serves the failure message.
    struct Row {
        const char* tutorial;
        const char* what;
        std::function<void()> set;
        // An empty optional means that the row makes no claim about that question and it isn't
        // asked. This is used where the row's point is the other answer.
        std::optional<bool> start;
        std::optional<bool> completed;
    };
    // The prices are read from the running game, so the rows on either side of a price stay right
    // when the balance changes.
    const double truck2 = Generator("D01_TRUCK_02")->GeneratorCalculator()->GetCost(1);
    auto s02 = c->Resolve<game::squares::ISquaresSystem>()->FindById("D01_S02");
    ASSERT_TRUE(s02);
    const double square2 = s02->Progress()->UnlockCost();
    const double district2 = District(2)->model->GetUnlockCost();
    // Base doesn't reset tech, so the order of the SPEND_TECH rows matters: "no tech ever" must
    // come before the row that earns some. The prestige 0 row after it then shows that earned tech
    // alone isn't enough.
    auto tech = [this](double amount) { c->Resolve<game::currencies::ICurrenciesService>()->Tech()->AddAmount(amount, "TEST", "TEST", ""); };
    // The rows sit on both sides of each limit. A fire of 2 starts UPGRADE_VEHICLE and 1.99
    // doesn't. Water of 5/100 and 6.25/125 are both 0.05 and start TAP_TO_FILL, while 5.1/100
    // doesn't. Money equal to a price is enough for SECOND_VEHICLE and BUILD_SQUARE, but
    // NEW_DISTRICT needs more than half the price, so exactly half is false.
    const std::vector<Row> rows = {
        {"INTRO", "on the main menu, truck 0", [] {}, true, false},
        {"INTRO", "truck 1", [&] { SetLevel("D01_TRUCK_01", 1); }, false, true},
        {"INTRO", "prestige 1 with truck 0", [&] { SetPrestige(1); }, std::nullopt, true},
        {"UPGRADE_SQUARE", "D01_S01 at 0", [&] { SetLevel("D01_S01", 0); }, false, false},
        {"UPGRADE_SQUARE", "D01_S01 at 1", [] {}, true, false},
        {"UPGRADE_SQUARE", "D01_S01 at 2", [&] { SetLevel("D01_S01", 2); }, false, true},
        {"UPGRADE_VEHICLE", "truck 1 and a district-1 fire of capacity 2", [&] { SetLevel("D01_TRUCK_01", 1); Fire(2.0f); },
         true, std::nullopt},
        {"UPGRADE_VEHICLE", "truck 1 and a district-1 fire of capacity 1.99",
         [&] { SetLevel("D01_TRUCK_01", 1); Fire(1.99f); }, false, std::nullopt},
        {"UPGRADE_VEHICLE", "truck 1 and only the disaster's fire at 2",
         [&] { SetLevel("D01_TRUCK_01", 1); Disaster(2.0f); }, true, std::nullopt},
        {"UPGRADE_VEHICLE", "truck 1 and a fire of 2 in district 2 only",
         [&] { SetLevel("D01_TRUCK_01", 1); FireInDistrict2(2.0f); }, false, std::nullopt},
        {"UPGRADE_VEHICLE", "truck 2 with a district-1 fire of 2", [&] { SetLevel("D01_TRUCK_01", 2); Fire(2.0f); }, false,
         false},
        {"UPGRADE_VEHICLE", "truck 4", [&] { SetLevel("D01_TRUCK_01", 4); }, std::nullopt, false},
        {"UPGRADE_VEHICLE", "truck 5", [&] { SetLevel("D01_TRUCK_01", 5); }, std::nullopt, true},
        {"SECOND_VEHICLE", "money equal to truck 02's level-1 cost", [&] { SetMoney(truck2); }, true, false},
        {"SECOND_VEHICLE", "0.01 less", [&] { SetMoney(truck2 - 0.01); }, false, false},
        {"SECOND_VEHICLE", "truck 02 at 1", [&] { SetMoney(truck2); SetLevel("D01_TRUCK_02", 1); }, false, true},
        {"FIRST_DISASTER", "no disaster", [] {}, false, false},
        {"FIRST_DISASTER", "a district-1 disaster with a menu open", [&] { Disaster(2.0f); OpenMenu(); }, true, false},
        {"FIRST_DISASTER", "a disaster in district 2 only", [&] { DisasterInDistrict2(); }, false, false},
        {"TAP_TO_FILL", "water 5 of 100", [&] { SetWater(5.0f, 100.0f); }, true, false},
        {"TAP_TO_FILL", "6.25 of 125", [&] { SetWater(6.25f, 125.0f); }, true, false},
        {"TAP_TO_FILL", "5.1 of 100", [&] { SetWater(5.1f, 100.0f); }, false, false},
        {"TAP_TO_FILL", "capacity 0", [&] { SetWater(0.0f, 0.0f); }, false, false},
        {"BUILD_SQUARE", "money equal to D01_S02's unlock cost", [&] { SetMoney(square2); }, true, false},
        {"BUILD_SQUARE", "0.01 less", [&] { SetMoney(square2 - 0.01); }, false, false},
        {"BUILD_SQUARE", "D01_S02 unlocked", [&] { SetLevel("D01_S02", 1); }, std::nullopt, true},
        {"PRESTIGE", "progress exactly 0.5", [&] { SetPrestigeProgress(0.5); }, true, std::nullopt},
        {"PRESTIGE", "progress 0.4999", [&] { SetPrestigeProgress(0.4999); }, false, std::nullopt},
        {"PRESTIGE", "prestige level 1", [&] { SetPrestige(1); }, std::nullopt, false},
        {"PRESTIGE", "prestige level 2", [&] { SetPrestige(2); }, std::nullopt, true},
        {"SPEND_TECH", "prestige 1 with no tech ever", [&] { SetPrestige(1); }, false, false},
        {"SPEND_TECH", "prestige 1 with tech earned", [&] { SetPrestige(1); tech(1.0); }, true, false},
        {"SPEND_TECH", "prestige 0", [] {}, false, false},
        {"SPEND_TECH", "helicopter research at 1", [&] { SetLevel("RESEARCH_HELICOPTER", 1); }, std::nullopt, true},
        {"SPEND_TECH", "prestige 2", [&] { SetPrestige(2); }, std::nullopt, true},
        {"NEW_DISTRICT", "money exactly half of district 2's price", [&] { SetMoney(district2 * 0.5); }, false, false},
        {"NEW_DISTRICT", "half + 0.01", [&] { SetMoney(district2 * 0.5 + 0.01); }, true, false},
        {"NEW_DISTRICT", "district 2 unlocked", [&] { District(2)->model->isUnlocked = true; }, std::nullopt, true},
    };
    // With a price of 0, "exactly half" would be the same as having no money, and the NEW_DISTRICT
    // rows would prove nothing about the half.
    ASSERT_GT(district2, 0.0);
    for (const Row& row : rows) {
        // The trace adds the row's name to each failure inside the loop. The answers are checked
        // with EXPECT, so one wrong row doesn't hide the ones after it.
        SCOPED_TRACE(std::string(row.tutorial) + ": " + row.what);
        Base();
        row.set();
        auto& tutorial = Tutorial(row.tutorial);
        // This asks whether the row has an expected answer, not whether that answer is true: a row
        // that expects false is checked as well.
        if (row.start) {
            EXPECT_EQ(tutorial.ShouldStart(), *row.start);
        }
        if (row.completed) {
            EXPECT_EQ(tutorial.ShouldBeCompleted(), *row.completed);
        }
    }
}

// The main-menu test: a stacked menu, or the dialogue on screen, holds every such tutorial back.
TEST_F(TutorialConditions, AMenuOrTheDialogueOnScreenHoldsIntroBack)
{
    Base();
    // INTRO has to be ready on the bare main screen first; otherwise the refusals below could have
    // another cause than the menu or the dialogue.
    ASSERT_TRUE(Tutorial("INTRO").ShouldStart());
    auto station = c->Resolve<ui::SettingsMenuController>();
    station->ShowMenu();
    Run(0.6f);
    EXPECT_FALSE(Tutorial("INTRO").ShouldStart()) << "a menu stacked";
    station->HideMenu();
    Run(0.6f);
    // Ready again after the menu has gone, so the next refusal can only come from the dialogue.
    ASSERT_TRUE(Tutorial("INTRO").ShouldStart());
    auto dialogue = c->Resolve<ui::IDialogService>();
    dialogue->ShowDialog(ui::DialogData("TUT_INTRO_1", "TUTORIAL"), [] {});
    // One frame catches the dialogue while it is still coming in; the 0.6 seconds further down
    // take it to fully shown. The same single frame after HideDialog catches it on its way out.
    game->app->Step(1.0f / 60.0f);
    EXPECT_FALSE(Tutorial("INTRO").ShouldStart()) << "the dialogue showing";
    Run(0.6f);
    EXPECT_FALSE(Tutorial("INTRO").ShouldStart()) << "the dialogue shown";
    dialogue->HideDialog([] {});
    game->app->Step(1.0f / 60.0f);
    EXPECT_FALSE(Tutorial("INTRO").ShouldStart()) << "the dialogue hiding";
    // INTRO is free only when the dialogue has finished hiding, so a full second is given for
    // that.
    Run(1.0f);
    EXPECT_TRUE(Tutorial("INTRO").ShouldStart());
}

} // namespace

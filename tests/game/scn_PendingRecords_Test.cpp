// Saved building records on the booted city: a record of a building that does not exist yet waits, is
// written back meanwhile, reaches its building once when the district is bound, and a prestige reset
// drops what still waits. Records of generators or districts the city no longer has are skipped with a
// warning.

#include "scn_Boot.h"

#include "game/buildings/BuildingSubControllers.h"
#include "game/buildings/BuildingsSystem.h"
#include "game/buildings/IBuildingController.h"
#include "game/buildings/IBuildingsSystem.h"
#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/MoneyCurrencyController.h"
#include "game/districts/DistrictController.h"
#include "game/districts/DistrictsSystem.h"
#include "game/districts/IDistrictsSystem.h"
#include "game/generators/GeneratorPersistenceService.h"
#include "game/generators/IGeneratorController.h"
#include "game/generators/IGeneratorsSystem.h"
#include "platform/engine/LogCapture.h"
#include "kernel/KernelSettings.h"
#include "scene/loading/DistrictSceneSubController.h"
#include "ui/FireUISystem.h"
#include "ui/prestige/PrestigeMenuController.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include <unistd.h>

namespace {

// Sets just the id and the two uncollected amounts; the model's other fields keep their defaults.
// The callers file the record under the same id as its map key, so the two have to agree.
game::buildings::BuildingPersistentModel Record(const std::string& id, double money, double parts)
{
    game::buildings::BuildingPersistentModel record;
    record.id = id;
    record.moneyToCollect = money;
    record.partsToCollect = parts;
    return record;
}

TEST(PendingRecords, WaitForTheirBuildingAreWrittenBackAndReachItOnceOrGoWithAReset)
{
    // The process id keeps runs side by side out of each other's data. Clearing the folder first
    // matters too: a save left there would be continued, and district 2 could then be bound from
    // the start.
    const auto folder = std::filesystem::temp_directory_path() / ("scn_pending_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    {
        // The inner block ends the game's lifetime before the folder is deleted at the bottom, so
        // nothing of the running game still uses the files.
        scntest::BootedGame game(folder);
        platform::engine::Scene boot = game.app->Scenes().GetSceneByName("Boot");
        auto bootContainer = platform::di::Contexts::Current().SceneContainer(boot);
        ASSERT_TRUE(bootContainer);
        // The setting lives in the boot scene's container, not the game's, and is changed before
        // the first step. With an infinite limit, no finite idle time can reach it during the long
        // stretches without input.
        bootContainer->Resolve<kernel::KernelSettings>()->maxInactivityDuration = std::numeric_limits<float>::infinity();
        ASSERT_TRUE(game.StepUntilPlaying());
        auto c = game.GameContainer();
        auto records = c->Resolve<game::buildings::BuildingPersistenceService>();
        auto buildings = c->Resolve<game::buildings::IBuildingsSystem>();
        ASSERT_FALSE(buildings->Find("d2_s01_b1")) << "district 2 is not bound in a new game";

        platform::json::OrderedMap<std::string, game::buildings::BuildingPersistentModel> saved;
        saved.insert_or_assign("d2_s01_b1", Record("d2_s01_b1", 40, 2.5));
        records->LoadPersistentData(saved);
        EXPECT_EQ(records->PendingCount(), 1u);
        // Generating the data must not use up the waiting record: the same record still has to
        // reach the building further down.
        const auto written = records->GeneratePersistentData();
        ASSERT_TRUE(written.find("d2_s01_b1") != written.end()) << "an unbound district loses nothing";
        EXPECT_EQ(written.find("d2_s01_b1")->second.moneyToCollect, 40);

        auto district = c->Resolve<game::districts::IDistrictsSystem>()->FindByNumber(2);
        ASSERT_TRUE(district);
        district->UnlockFree();
        auto load = district->Scene()->LoadScene();
        // The load is asynchronous and moves on as frames are stepped. The cap of 60 * 30 = 1800
        // frames, 30 seconds of game time, turns a load that never ends into a failed assertion
        // instead of an endless loop.
        for (int i = 0; i < 60 * 30 && !load.IsDone(); ++i) game.app->Step(1.0f / 60.0f);
        ASSERT_TRUE(load.IsDone());
        // Looked up again because the same call found nothing before the district was bound.
        auto building = buildings->Find("d2_s01_b1");
        ASSERT_TRUE(building && building->Money() && building->Parts());
        // Both amounts are exact in binary, so plain equality holds. A record added twice would
        // show as 80 and 5.
        EXPECT_EQ(building->Money()->Amount(), 40) << "applied once, after the building's creation";
        EXPECT_EQ(building->Parts()->Amount(), 2.5);
        EXPECT_EQ(records->PendingCount(), 0u) << "an applied record is dropped";

        // Without the clear, the next load would carry the district 2 record as well, whose
        // building exists by now.
        saved.clear();
        saved.insert_or_assign("d3_s01_b1", Record("d3_s01_b1", 10, 0));
        records->LoadPersistentData(saved);
        ASSERT_EQ(records->PendingCount(), 1u);
        c->Resolve<game::currencies::ICurrenciesService>()->Money()->AddAmount(5e10, "TEST", "TEST", "");
        // Calls the button's handler directly. No frame is stepped before the next check, so the
        // waiting record has to be gone by the time this call returns.
        c->Resolve<ui::FireUISystem>()->prestigeMenuController->OnPrestigeButtonClick();
        EXPECT_EQ(records->PendingCount(), 0u) << "the reset city has no building to wait for";
    }
    std::filesystem::remove_all(folder);
}

// One row per persistence service. The services use different record types, so each row hides its
// own load and write-back behind the same function signature.
struct GoneCase {
    const char* name;
    // Loads the city's own records plus one of an id it does not have; true when that id is written back.
    std::function<bool(platform::di::Container&)> loadAndWriteBack;
    // Searched for in the captured log. It contains the missing id, so it has to change together
    // with the id used in the row's function.
    const char* warning;
};

TEST(PendingRecords, RecordsOfGeneratorsOrDistrictsThatNoLongerExistAreSkippedWithAWarning)
{
    const auto folder = std::filesystem::temp_directory_path() / ("scn_gone_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    const std::vector<GoneCase> cases{
        {"generator",
         [](platform::di::Container& c) {
             auto service = c.Resolve<game::generators::GeneratorPersistenceService>();
             // Starts from the city's current records so that the load still covers what exists,
             // including D01_S01, whose level is compared after the loop.
             auto records = service->GeneratePersistentData();
             game::generators::GeneratorPersistentData gone;
             // A generator record carries its id as well as being filed under it; the district
             // record below is identified by its key alone.
             gone.id = "D09_GONE";
             gone.level = 3;
             records.insert_or_assign("D09_GONE", gone);
             service->LoadPersistentData(records);
             return service->GeneratePersistentData().contains("D09_GONE");
         },
         "#Save# Saved generator D09_GONE has no generator; ignored"},
        {"district",
         [](platform::di::Container& c) {
             auto service = c.Resolve<game::districts::DistrictsPersistenceService>();
             auto records = service->GeneratePersistentData();
             game::districts::DistrictPersistentModel gone;
             gone.isUnlocked = true;
             gone.level = 2;
             records.insert_or_assign("D09", gone);
             service->LoadPersistentData(records);
             return service->GeneratePersistentData().contains("D09");
         },
         "#Save# Saved district D09 has no district; ignored"}};
    {
        scntest::BootedGame game(folder);
        ASSERT_TRUE(game.StepUntilPlaying());
        auto c = game.GameContainer();
        // Read before either case runs, as the reference for the comparison after both loads.
        const int squareLevel = c->Resolve<game::generators::IGeneratorsSystem>()->Find("D01_S01")->Level();
        for (const auto& gone : cases) {
            // A new capture for each case, so a warning or error from the previous case cannot
            // decide this one.
            platform::engine::LogCapture log;
            // This call does the loading, so it has to come before the log checks.
            EXPECT_FALSE(gone.loadAndWriteBack(*c)) << gone.name << " records of the missing id are not kept";
            EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Warning, gone.warning)) << gone.name;
            EXPECT_EQ(log.Count(platform::engine::LogLevel::Error), 0u) << gone.name;
        }
        EXPECT_EQ(c->Resolve<game::generators::IGeneratorsSystem>()->Find("D01_S01")->Level(), squareLevel)
            << "the city's own records load as before";
        EXPECT_TRUE(c->Resolve<game::districts::IDistrictsSystem>()->FindByNumber(1)->IsUnlocked());
        EXPECT_TRUE(game.IsPlaying());
    }
    std::filesystem::remove_all(folder);
}

} // namespace

// The real game against the built-in server with the real content: district 1's truck takes a forced
// fire with its crew and comes home.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/buildings/BuildingController.h"
#include "game/buildings/IBuildingController.h"
#include "game/districts/DistrictController.h"
#include "game/districts/DistrictSubControllers.h"
#include "game/districts/IDistrictsSystem.h"
#include "game/generators/IGeneratorController.h"
#include "game/generators/IGeneratorsSystem.h"
#include "game/resources/FireContainer.h"
#include "game/resources/WaterContainer.h"
#include "platform/engine/LogCapture.h"
#include "scene/units/IUnitSystem.h"
#include "scene/units/UnitController.h"
#include "scene/units/UnitSystem.h"
#include "scene/units/WorkersSystem.h"
#include "scene/vehicles/IVehicleView.h"
#include "tests/game/scn_Boot.h"
#include "tests/scene/scene_Support.h"

namespace {

TEST(GameUnitsScenario, TheFirstTruckPutsOutADistrictFireWithItsCrewAndComesHome)
{
    scenetest::TempFolder folder;
    platform::engine::LogCapture log;
    scntest::BootedGame game(folder.path());
    ASSERT_TRUE(game.StepUntilPlaying());
    auto container = game.GameContainer();
    ASSERT_TRUE(container);
    auto units = std::dynamic_pointer_cast<scene::UnitSystem>(container->Resolve<scene::IUnitSystem>());
    auto workers = container->Resolve<scene::IWorkersSystem>();
    ASSERT_TRUE(units && workers);
    // A new game has no truck: bought as the first tutorial has the player do.
    ASSERT_TRUE(container->Resolve<game::generators::IGeneratorsSystem>()->Find("D01_TRUCK_01")->LevelUp());
    std::shared_ptr<scene::UnitController> truck;
    for (int i = 0; i < 600 && !truck; ++i) {
        game.app->Step(1.0f / 60.0f);
        truck = units->FindById("D01_TRUCK_01");
    }
    ASSERT_TRUE(truck);

    auto district = container->Resolve<game::districts::IDistrictsSystem>()->FindByNumber(1);
    ASSERT_TRUE(district && district->Fires() && district->Buildings());
    // The district's buildings play their change to unlocked before any of them can take a fire.
    auto canBurn = [&] {
        for (const auto& b : district->Buildings()->Buildings())
            if (b->IsUnlocked() && !b->IsTransitioning() &&
                !dynamic_cast<game::buildings::SpecialBuildingController*>(b.get()))
                return true;
        return false;
    };
    for (int i = 0; i < 600 && !canBurn(); ++i) game.app->Step(1.0f / 60.0f);
    ASSERT_TRUE(canBurn());
    auto fire = district->Fires()->ForceStartNewFire();
    ASSERT_TRUE(fire);

    bool onTheRoad = false;
    size_t largestCrew = 0;
    int frames = 0;
    for (; frames < 60 * 120 && units->FiresPutOut() < 1; ++frames) {
        game.app->Step(1.0f / 60.0f);
        onTheRoad = onTheRoad || units->OnTheRoadCount() >= 1;
        largestCrew = std::max(largestCrew, workers->Workers().size());
    }
    EXPECT_TRUE(onTheRoad);
    EXPECT_GE(units->FiresPutOut(), 1) << "after " << frames << " frames";
    EXPECT_GE(largestCrew, 2u);

    // Back at the station: no parking held, standing, the crew gone and the tank full again.
    auto home = [&] {
        return !truck->unitModel().Parking() && truck->view() && !truck->view()->IsMoving() && truck->Deposit &&
               truck->Deposit->Water && truck->Deposit->Water->IsFull() && workers->Workers().empty();
    };
    for (int i = 0; i < 60 * 120 && !home(); ++i) game.app->Step(1.0f / 60.0f);
    EXPECT_TRUE(home());
    EXPECT_EQ(units->OnTheRoadCount(), 0);
    EXPECT_FALSE(log.Contains(platform::engine::LogLevel::Error, "Point not found"));
}

} // namespace

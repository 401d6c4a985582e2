// The city at game entry on the real boot, the built-in server and the real content: the first
// district's scene, its fog and its decoration cars.

#include "scn_Boot.h"

#include <gtest/gtest.h>

#include "game/buildings/IBuildingsSystem.h"
#include "game/dangers/DangerPorts.h"
#include "game/districts/DistrictController.h"
#include "game/districts/IDistrictsSystem.h"
#include "game/squares/ISquaresSystem.h"
#include "platform/engine/SceneManager.h"
#include "scene/loading/DecorationVehicle.h"
#include "scene/loading/DistrictDecorationSubController.h"
#include "scene/vehicles/IVehicleView.h"

#include <filesystem>
#include <map>
#include <unistd.h>

namespace {

int LoadedCount(platform::engine::SceneManager& scenes, const std::string& name)
{
    int count = 0;
    for (const platform::engine::Scene& s : scenes.LoadedScenes()) count += s.name() == name;
    return count;
}

TEST(CityScenario, AtEntryTheFirstDistrictItsFogAndItsDecorationCarsAreInTheCity)
{
    const auto folder = std::filesystem::temp_directory_path() / ("scn_city_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
        scntest::BootedGame game(folder);
        ASSERT_TRUE(game.StepUntilPlaying()) << "the game scene never started playing";
        auto c = game.GameContainer();
        auto& scenes = game.app->Scenes();
        EXPECT_EQ(LoadedCount(scenes, "District_01"), 1);
        for (const char* locked : {"District_02", "District_03", "District_04", "District_01_Locked", "District_02_Locked"})
            EXPECT_EQ(LoadedCount(scenes, locked), 0) << locked;
        EXPECT_EQ(LoadedCount(scenes, "Exterior_District_01"), 1);
        EXPECT_EQ(LoadedCount(scenes, "Exterior_District_02"), 0);

        auto districts = c->Resolve<game::districts::IDistrictsSystem>();
        auto d1 = districts->FindByNumber(1);
        ASSERT_NE(d1->View(), nullptr);
        EXPECT_EQ(d1->View()->Number(), 1);
        EXPECT_NE(c->Resolve<game::buildings::IBuildingsSystem>()->Find("d1_s01_b1"), nullptr);
        EXPECT_NE(c->Resolve<game::buildings::IBuildingsSystem>()->Find("D01_STATION"), nullptr);
        EXPECT_NE(c->Resolve<game::squares::ISquaresSystem>()->Find(1, 6), nullptr);

        // The decoration follows district 1's danger table for its built buildings when the scene has
        // loaded: none yet, as every building is still turning to its first state.
        auto table = c->Resolve<game::IDangerDataProvider>();
        ASSERT_NE(d1->Decoration(), nullptr);
        EXPECT_EQ(static_cast<int32_t>(d1->Decoration()->VehicleCount()), table->GetDecoCars(1, 0));
        ASSERT_GT(d1->Decoration()->VehicleCount(), 0u);
        for (int n = 2; n <= 4; ++n) EXPECT_EQ(districts->FindByNumber(n)->Decoration()->VehicleCount(), 0u) << n;

        // ... and drives: the cars' positions change over the frames.
        std::map<int, glm::vec3> before;
        for (const auto& [id, car] : d1->Decoration()->vehiclesInScene) before[id] = car->view()->Position();
        for (int i = 0; i < 600; ++i) game.app->Step(1.0f / 60.0f);
        int moved = 0;
        for (const auto& [id, car] : d1->Decoration()->vehiclesInScene)
            moved += glm::distance(before[id], car->view()->Position()) > 0.5f;
        EXPECT_GT(moved, 0);
    }
    std::filesystem::remove_all(folder);
}

} // namespace

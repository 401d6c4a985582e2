// The real boot with the real content: district 1's scene is loaded and bound behind the loading screen.

#include "scn_Boot.h"

#include "game/buildings/IBuildingsSystem.h"
#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/IMoneyPerSecondService.h"
#include "game/currencies/MoneyCurrencyController.h"
#include "game/districts/DistrictController.h"
#include "game/districts/IDistrictsSystem.h"
#include "game/squares/ISquaresSystem.h"
#include "game/squares/SquareController.h"
#include "game/stations/FireStationController.h"
#include "game/stations/IFireStationsSystem.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "scene/districts/DistrictView.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Gives the booted game an empty folder of its own, so the run starts without files from an
// earlier one, and removes it afterwards.
class EconomyScenario : public ::testing::Test {
protected:
    platform::engine::LogCapture log;
    std::filesystem::path folder;

    void SetUp() override
    {
        // The process id keeps test processes running at the same time apart. Ids are reused, so a
        // leftover folder is cleared before a new one is made.
        folder = std::filesystem::temp_directory_path() / ("scn_economy_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override
    {
        // Selects the overload that reports errors instead of throwing, so a failed clean-up does
        // not fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

TEST_F(EconomyScenario, PlayStartsWithDistrictOneBoundItsFirstSquareBuiltAndItsStationFilling)
{
    // Declared outside the block so it can be checked after the game is gone, and weak so that it
    // does not keep the building alive itself.
    std::weak_ptr<game::buildings::IBuildingController> aBuilding;
    {
        // Declared first in the block and so destroyed last, after the container and service
        // handles taken from it below.
        scntest::BootedGame game(folder);
        ASSERT_TRUE(game.StepUntilPlaying()) << "the game scene never started playing";
        auto c = game.GameContainer();
        ASSERT_TRUE(game.app->Scenes().IsLoaded("District_01")) << "loaded additively with the game scene";
        EXPECT_FALSE(game.app->Scenes().IsLoaded("District_02")) << "a locked district loads no scene";

        auto districts = c->Resolve<game::districts::IDistrictsSystem>();
        auto d1 = districts->FindByNumber(1);
        ASSERT_NE(d1->View(), nullptr) << "district 1's view is bound";
        EXPECT_NE(dynamic_cast<scene::DistrictView*>(d1->View()), nullptr);
        EXPECT_EQ(d1->Buildings()->Count(), 32u);
        EXPECT_EQ(d1->SpecialBuildings()->Count(), 2u);

        auto buildings = c->Resolve<game::buildings::IBuildingsSystem>();
        EXPECT_EQ(buildings->Count(), 33u) << "32 buildings and D01_STATION";
        EXPECT_NE(buildings->Find("D01_STATION"), nullptr);
        aBuilding = buildings->Find("d1_s01_b1");

        auto squares = c->Resolve<game::squares::ISquaresSystem>();
        EXPECT_EQ(squares->Count(), 6u);
        EXPECT_EQ(squares->Find(1, 1)->Progress()->Level(), 1);
        ASSERT_NE(d1->Squares()->BuildMarker(), nullptr);
        EXPECT_EQ(d1->Squares()->BuildMarker()->Square(), squares->Find(1, 2).get());

        auto currencies = c->Resolve<game::currencies::ICurrenciesService>();
        EXPECT_DOUBLE_EQ(currencies->Money()->GetAmount(), 45);
        EXPECT_DOUBLE_EQ(c->Resolve<game::currencies::IMoneyPerSecondService>()->MoneyPerSecond(), 2);

        auto station = c->Resolve<game::stations::IFireStationsSystem>()->FindByDistrict(1);
        ASSERT_NE(station, nullptr);
        auto* deposit = station->Deposit();
        // Leaves room for the measurement below: about 50 plus one second at 2 units gives 52, far
        // from 100.
        EXPECT_FLOAT_EQ(deposit->ContainerCapacity(), 100);
        // Play has just started: the first playing frames have added at most a frame's generation or two.
        EXPECT_NEAR(deposit->Amount(), 50, 0.1);
        // Measuring from here leaves out whatever the first playing frames added.
        const float before = deposit->Amount();
        // Sixty steps of 1/60 s make one second. A single frame adds about 0.033, more than the
        // 0.01 allowed below, so one frame too many or too few fails.
        for (int i = 0; i < 60; ++i) game.app->Step(1.0f / 60.0f);
        EXPECT_NEAR(deposit->Amount() - before, 2.0f, 0.01f) << "2 units a second";

        // The game scene's music plays a song of the boot scene's playlist through the persistent player.
        auto* player = platform::engine::GameObject::Find("MusicPlayer");
        ASSERT_NE(player, nullptr);
        auto* source = player->GetComponent<platform::engine::AudioSource>();
        ASSERT_NE(source, nullptr);
        EXPECT_TRUE(source->isPlaying());
        ASSERT_NE(source->clip(), nullptr);
        // Searching backwards from position 0 can match at the very start alone, which makes this
        // a prefix test.
        EXPECT_EQ(source->clip()->name().rfind("song_", 0), 0u) << source->clip()->name();

        // Quits while the game object is still in scope, so the scene list can be asked
        // afterwards.
        game.app->Quit();
        EXPECT_FALSE(game.app->Scenes().IsLoaded("District_01")) << "the district scene goes with the game";
    }
    EXPECT_TRUE(aBuilding.expired()) << "the buildings are freed at quit";
}

} // namespace

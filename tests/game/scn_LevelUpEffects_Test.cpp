// The level-up effects in the real game: the free levels of a new game are granted inside the game's
// initialisation, before the dangers, stations, districts, units and upgrades are up, and nothing there
// breaks or complains.

#include "scn_Boot.h"

#include "game/generators/IGeneratorController.h"
#include "game/generators/IGeneratorsSystem.h"
#include "meta/statistics/IStatisticsSystem.h"
#include "platform/engine/LogCapture.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

TEST(LevelUpEffectsInTheGame, TheFreeLevelsOfANewGameRunTheirEffectsWithoutAnError)
{
    const auto folder = std::filesystem::temp_directory_path() / ("scn_levelup_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    platform::engine::LogCapture log;
    {
        scntest::BootedGame game(folder);
        ASSERT_TRUE(game.StepUntilPlaying()) << "the game scene never started playing";
        auto c = game.GameContainer();
        auto generators = c->Resolve<game::generators::IGeneratorsSystem>();
        auto statistics = c->Resolve<meta::statistics::Primary::IStatisticsSystem>();
        ASSERT_EQ(generators->Find("RESEARCH_TRUCK")->Level(), 1);
        EXPECT_EQ(statistics->GetInt("LABORATORY_RESEARCH_TRUCK_LVL"), 1);
        EXPECT_EQ(generators->Find("D01_STATION_CAPACITY")->Level(), 1);
        EXPECT_EQ(statistics->GetInt("STATION_TANK_CAPACITY_AT_DISTRICT_01"), 1);
    }
    // The districts start their roads before their scenes load, so each says once that it has none yet.
    std::vector<std::string> errors;
    for (const std::string& line : log.Texts(platform::engine::LogLevel::Error))
        if (line.find("#Traffic# ") == std::string::npos) errors.push_back(line);
    EXPECT_EQ(errors, std::vector<std::string>{});
    std::filesystem::remove_all(folder);
}

} // namespace

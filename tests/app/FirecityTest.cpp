#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>
#include <string>

namespace {

struct RunResult {
    int exitCode = -1;
    std::string output;
};

RunResult Firecity(const std::string& args)
{
    RunResult r;
    const std::string cmd = std::string(FIRECITY_BINARY) + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[512];
    while (fgets(buf, sizeof buf, p)) r.output += buf;
    const int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

class FirecityTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = std::filesystem::temp_directory_path() / ("firecity_test_" + std::to_string(::getpid()) + "_" +
                                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "data");
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string Data() const { return "--data '" + (dir_ / "data").string() + "'"; }
    std::filesystem::path dir_;
};

TEST_F(FirecityTest, RunsTheInitialSceneForSomeFramesAndExitsCleanly)
{
    const RunResult r = Firecity("--frames 3 " + Data());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("#App# Loaded scene \"Boot\""), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("#App# Quit after 3 frames"), std::string::npos) << r.output;
}

TEST_F(FirecityTest, SecondsRunFramesOfTheTargetRate)
{
    const RunResult r = Firecity("--seconds 0.5 " + Data());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("#App# Quit after 30 frames"), std::string::npos) << r.output;
}

struct BadSetup {
    const char* name;
    const char* settings;  // null: no application.json at all
    const char* message;
};

class FirecityBadSetupTest : public FirecityTest, public ::testing::WithParamInterface<BadSetup> {};

TEST_P(FirecityBadSetupTest, NamesTheFileAndTheReasonAndExitsTwo)
{
    std::filesystem::create_directories(dir_ / "content" / "scenes");
    if (GetParam().settings) std::ofstream(dir_ / "content" / "application.json") << GetParam().settings;
    const RunResult r = Firecity("--frames 1 --content '" + (dir_ / "content").string() + "' " + Data());
    EXPECT_EQ(r.exitCode, 2) << r.output;
    EXPECT_NE(r.output.find("application.json"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find(GetParam().message), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("#App# Loaded"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, FirecityBadSetupTest,
    ::testing::Values(BadSetup{"MissingScene", R"({"initialScene": "Nowhere"})",
                               "the initial scene \"Nowhere\" does not exist"},
                      BadSetup{"Malformed", R"({"initialScene": )", "malformed JSON at line 1"},
                      BadSetup{"NoSettings", nullptr, "missing or cannot be read"},
                      BadSetup{"NoSceneNamed", R"({"targetFrameRate": 60})", "\"initialScene\" must name a scene"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FirecityTest, AnUnknownOptionIsAConfigurationError)
{
    const RunResult r = Firecity("--bogus");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("unknown option \"--bogus\""), std::string::npos) << r.output;
}

// Nobody touches a headless run's screen: the game must go on playing rather than restart into the
// login after a minute without a touch, which would start the clock (and the game) over.
TEST_F(FirecityTest, TheGameClockRunsOnForHoursWithoutInput)
{
    const RunResult r = Firecity("--hours 6 " + Data());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::vector<std::string> clocks;
    std::istringstream lines(r.output);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("day ", 0) == 0) clocks.push_back(line.substr(0, line.find(" |")));
    const std::vector<std::string> expected{"day 0 01:00", "day 0 02:00", "day 0 03:00",
                                            "day 0 04:00", "day 0 05:00", "day 0 06:00"};
    EXPECT_EQ(clocks, expected) << r.output;
}

// The hourly line of a new game: district 1 bound with its first square built, and the station's deposit
// filling from half its capacity at 2 units a second (15 s per game hour). The district's fires may
// already burn, and nothing puts them out yet, so money per second is at most the no-fire 2.00.
TEST_F(FirecityTest, TheHourlyLineShowsTheCityOfANewGame)
{
    const RunResult r = Firecity("--hours 2 " + Data());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::vector<std::string> report;
    std::istringstream lines(r.output);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("day ", 0) == 0) report.push_back(line);
    ASSERT_EQ(report.size(), 2u) << r.output;
    for (const std::string& line : report) {
        for (const char* part : {"| money 45.00 |", " out (0) | disasters 0 active, 0 done |", "| districts 1/4 | squares 1/6 | buildings 2/26 |",
                                 " D01_S01=1", " D01_STATION=1", " D01_STATION_CAPACITY=1", " D01_STATION_GENERATION=1"})
            EXPECT_NE(line.find(part), std::string::npos) << part << " in " << line;
    }
    const auto water = [](const std::string& line) {
        const auto at = line.find("| water ");
        return at == std::string::npos ? -1.0 : std::stod(line.substr(at + 8));
    };
    const auto moneyPerSecond = [](const std::string& line) {
        const auto at = line.find("| money/s ");
        return at == std::string::npos ? -1.0 : std::stod(line.substr(at + 10));
    };
    for (const std::string& line : report) {
        EXPECT_GE(moneyPerSecond(line), 0.0) << line;
        EXPECT_LE(moneyPerSecond(line), 2.0) << line;
    }
    EXPECT_GE(water(report[0]), 79.0) << report[0];
    EXPECT_LE(water(report[0]), 81.0) << report[0];
    EXPECT_NE(report[0].find("/100.0 |"), std::string::npos) << report[0];
    EXPECT_NE(report[1].find("| water 100.0/100.0 |"), std::string::npos) << report[1];
}

} // namespace

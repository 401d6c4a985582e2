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
    int walking = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("day ", 0) != 0) continue;
        clocks.push_back(line.substr(0, line.find(" |")));
        // Nothing walks in the city yet.
        if (line.find(" | walking 0 |") != std::string::npos) ++walking;
    }
    const std::vector<std::string> expected{"day 0 01:00", "day 0 02:00", "day 0 03:00",
                                            "day 0 04:00", "day 0 05:00", "day 0 06:00"};
    EXPECT_EQ(clocks, expected) << r.output;
    EXPECT_EQ(walking, 6) << r.output;
}

} // namespace

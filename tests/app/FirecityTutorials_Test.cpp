// The tutorials in a headless run: by default the scripted player taps them through, the report line's
// tutorials field follows them, and --tutorials wait leaves the first one waiting while the game plays on.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs the game binary with different --tutorials settings and reads the tutorials' progress out
// of its printed report. Firecity returns the exit code with the merged output, ReportLines
// filters that output, and LevelOf and Completed each pick a number from a single line. The
// fixture gives each test its own empty data directory, so a run begins as a new game. The exit
// code is -1 when popen fails or a signal ended the command.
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

// The start line and the hourly lines, in order.
std::vector<std::string> ReportLines(const std::string& output)
{
    std::vector<std::string> out;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("start day ", 0) == 0 || line.rfind("day ", 0) == 0) out.push_back(line);
    return out;
}

// The level of a generator among the line's id=level list, 0 when it is not listed.
int LevelOf(const std::string& line, const std::string& id)
{
    // The leading space and the "=" make the id match whole, so "D01_STATION" does not hit
    // "D01_STATION_CAPACITY=1". Those two characters are the + 2 below: for " D01_S01=2" the
    // number starts 9 characters after the match.
    const auto at = line.find(" " + id + "=");
    return at == std::string::npos ? 0 : std::atoi(line.c_str() + at + id.size() + 2);
}

// The C of "tutorials C/10", or -1.
int Completed(const std::string& line)
{
    const auto at = line.find("| tutorials ");
    // 12 is the length of the search text, and atoi stops at the slash, so "2/10" gives 2.
    return at == std::string::npos ? -1 : std::atoi(line.c_str() + at + 12);
}

class FirecityTutorialsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Process id and test name together keep tests that run in parallel from sharing a save.
        dir_ = std::filesystem::temp_directory_path() /
               ("firecity_tutorials_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A killed run never reaches TearDown, and a leftover directory under a reused process id
        // would hand this test an old save.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string Data() const { return "--data '" + dir_.string() + "'"; }
    std::filesystem::path dir_;
};

TEST_F(FirecityTutorialsTest, TheScriptedPlayerTapsTheFirstTutorialsThrough)
{
    const RunResult r = Firecity("--hours 4 " + Data());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("[E]"), std::string::npos) << r.output;
    const auto lines = ReportLines(r.output);
    // The start line plus four hours. The check must be fatal, since front() and back() on an
    // empty vector are undefined.
    ASSERT_EQ(lines.size(), 5u) << r.output;
    EXPECT_NE(lines.front().find(" | tutorials 0/10 INTRO 0/4 |"), std::string::npos) << lines.front();
    const std::string& last = lines.back();
    EXPECT_GE(Completed(last), 2) << last;
    EXPECT_GE(LevelOf(last, "D01_TRUCK_01"), 1) << last;
    EXPECT_GE(LevelOf(last, "D01_S01"), 2) << last;
    // The field stands just before the generator levels.
    EXPECT_NE(last.find(" | tutorials "), std::string::npos) << last;
    // For a missing field find returns npos, the largest value, so an absent " | bonus " fails
    // here as well.
    EXPECT_LT(last.find(" | bonus "), last.find(" | tutorials ")) << last;
    EXPECT_LT(last.find(" | tutorials "), last.find(" D01_S01=")) << last;
}

TEST_F(FirecityTutorialsTest, WithWaitTheFirstTutorialWaitsWhileTheGamePlaysOn)
{
    const RunResult r = Firecity("--tutorials wait --hours 2 " + Data());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const auto lines = ReportLines(r.output);
    ASSERT_EQ(lines.size(), 3u) << r.output;
    std::vector<std::string> clocks;
    for (const std::string& line : lines) {
        EXPECT_NE(line.find(" | tutorials 0/10 INTRO 0/4 |"), std::string::npos) << line;
        EXPECT_EQ(LevelOf(line, "D01_TRUCK_01"), 0) << line;
        clocks.push_back(line.substr(0, line.find(" |")));
    }
    EXPECT_EQ(clocks, (std::vector<std::string>{"start day 0 00:00", "day 0 01:00", "day 0 02:00"}));
}

TEST_F(FirecityTutorialsTest, AnotherTutorialsValueIsAConfigurationError)
{
    const RunResult r = Firecity("--tutorials x " + Data());
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.output, "firecity: --tutorials needs tap or wait, not \"x\"\n");
}

} // namespace

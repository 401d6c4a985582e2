// Three runs of the game on one data folder with a pinned wall clock: a new game, a return 375 s later
// and one 30 days later. Each run continues the last and is paid its time away.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct GameRun {
    int exitCode = -1;
    std::string output;
    std::vector<std::string> lines;   // the report, start and welcome-back lines, in order

    std::string First(const std::string& prefix) const
    {
        for (const auto& l : lines)
            if (l.rfind(prefix, 0) == 0) return l;
        return {};
    }
    std::string Last(const std::string& prefix) const
    {
        std::string found;
        for (const auto& l : lines)
            if (l.rfind(prefix, 0) == 0) found = l;
        return found;
    }
};

GameRun Firecity(const std::filesystem::path& data, long clock, const std::string& extra = "")
{
    GameRun r;
    // The tutorials wait: the figures are those of a city nobody buys anything in.
    const std::string cmd = std::string(FIRECITY_BINARY) + " --tutorials wait --hours 1 --clock " + std::to_string(clock) + extra +
                            " --data '" + data.string() + "' 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[2048];
    while (fgets(buf, sizeof buf, p)) r.output += buf;
    const int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream in(r.output);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("day ", 0) == 0 || line.rfind("start ", 0) == 0 || line.rfind("welcome back", 0) == 0)
            r.lines.push_back(line);
    return r;
}

double Number(const std::string& line, const std::string& label)
{
    const auto at = line.find(label);
    return at == std::string::npos ? -1.0 : std::stod(line.substr(at + label.size()));
}

// The "id=level" list at the end of a report line.
std::string Levels(const std::string& line)
{
    const auto at = line.rfind(" | ");
    return at == std::string::npos ? std::string() : line.substr(at + 3);
}

TEST(TimeAwayScenario, EachRunContinuesTheLastAndIsPaidItsTimeAwayUpToTheLimit)
{
    const auto dir = std::filesystem::temp_directory_path() / ("firecity_timeaway_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);

    const GameRun first = Firecity(dir, 1000000);
    ASSERT_EQ(first.exitCode, 0) << first.output.substr(0, 4000);
    EXPECT_EQ(first.First("start "), first.lines.empty() ? "" : first.lines.front());
    EXPECT_EQ(first.First("start ").rfind("start day 0 00:00 | money 45.00 |", 0), 0u) << first.First("start ");
    EXPECT_EQ(first.First("welcome back"), "");
    const std::string lastOfFirst = first.Last("day ");
    ASSERT_FALSE(lastOfFirst.empty()) << first.output.substr(0, 4000);

    const GameRun second = Firecity(dir, 1000375, " --dump-ui");
    ASSERT_EQ(second.exitCode, 0) << second.output.substr(0, 4000);
    // The dump of the moment the welcome-back screen has finished showing comes before its line.
    const size_t screen = second.output.find("canvas WelcomeBackMenu ");
    ASSERT_NE(screen, std::string::npos) << second.output.substr(0, 4000);
    EXPECT_LT(screen, second.output.find("welcome back | "));
    const std::string block = second.output.substr(screen, second.output.find("\ncanvas ", screen) - screen);
    EXPECT_NE(block.find("menu(visible focus"), std::string::npos) << block;
    EXPECT_NE(block.find("  MoneyLabel ["), std::string::npos) << block;
    const std::string start = second.First("start ");
    // 375 s away are a game day and an hour: the clock moves on to 01:00, the city is the one left.
    EXPECT_EQ(start.rfind("start day 0 01:00 |", 0), 0u) << start;
    EXPECT_EQ(Number(start, "| money "), Number(lastOfFirst, "| money ")) << start << "\n" << lastOfFirst;
    EXPECT_EQ(Levels(start), Levels(lastOfFirst));
    const std::string welcome = second.First("welcome back");
    EXPECT_EQ(welcome.rfind("welcome back | away 375 s | counted 375 s | limit 7200 s | money +", 0), 0u) << welcome;
    const double paid = Number(welcome, "| money +");
    EXPECT_GT(paid, 0.0) << welcome;
    const std::string firstHour = second.First("day ");
    EXPECT_GE(Number(firstHour, "| money "), Number(start, "| money ") + paid) << firstHour;

    const GameRun third = Firecity(dir, 1000375 + 2592000);
    ASSERT_EQ(third.exitCode, 0) << third.output.substr(0, 4000);
    // 7200 s counted are twenty whole game days: the clock is back at midnight.
    EXPECT_EQ(third.First("start ").rfind("start day 0 00:00 |", 0), 0u) << third.First("start ");
    EXPECT_EQ(third.First("welcome back").rfind("welcome back | away 2592000 s | counted 7200 s | limit 7200 s | money +", 0),
              0u)
        << third.First("welcome back");
    for (const GameRun* run : {&first, &second, &third}) EXPECT_EQ(run->output.find("\n[E]"), std::string::npos) << run->output.substr(0, 4000);
    std::filesystem::remove_all(dir);
}

TEST(TimeAwayScenario, TheClockMustBeUnixSecondsThatASaveCanHold)
{
    for (const char* value : {"0", "-5", "2147483648", "noon", "12x"}) {
        const std::string cmd = std::string(FIRECITY_BINARY) + " --frames 1 --clock " + value + " 2>&1";
        FILE* p = popen(cmd.c_str(), "r");
        ASSERT_NE(p, nullptr);
        std::string output;
        char buf[512];
        while (fgets(buf, sizeof buf, p)) output += buf;
        const int status = pclose(p);
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 2) << value << ": " << output;
        EXPECT_NE(output.find("--clock needs Unix seconds"), std::string::npos) << output;
    }
}

} // namespace

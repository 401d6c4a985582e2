#include "kernel/save/ZipWrapper.h"
#include "localserver/Database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include <cstdio>
#include <cstdlib>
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

// `prefix` goes before the program (variables, a time-out command).
RunResult Firecity(const std::string& args, const std::string& prefix = "")
{
    RunResult r;
    const std::string cmd = prefix + std::string(FIRECITY_BINARY) + " " + args + " 2>&1";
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

TEST_F(FirecityTest, AnUnknownDumpUiValueIsAConfigurationError)
{
    const RunResult r = Firecity("--dump-ui=sometimes " + Data());
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.output, "firecity: unknown --dump-ui value \"sometimes\" (use --dump-ui, --dump-ui=exit or --dump-ui=hourly)\n");
}

// The hourly dump follows every report line, one more comes at the end, and the report lines stay as they are.
TEST_F(FirecityTest, TheHourlyDumpFollowsEveryReportLineAndTheEndOfTheRun)
{
    const RunResult r = Firecity("--hours 2 --dump-ui=hourly " + Data());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::vector<std::string> shape;
    std::istringstream lines(r.output);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("day ", 0) == 0) {
            EXPECT_NE(line.find(" | money "), std::string::npos) << line;
            shape.push_back(line.substr(0, line.find(" |")));
        } else if (line.rfind("== ui frame ", 0) == 0) {
            EXPECT_NE(line.find(" screen 1080x1920"), std::string::npos) << line;
            shape.push_back("dump");
        } else if (line == "== end ui") {
            shape.push_back("end");
        }
    }
    const std::vector<std::string> expected{"day 0 01:00", "dump", "end", "day 0 02:00", "dump", "end", "dump", "end"};
    EXPECT_EQ(shape, expected) << r.output;
}

// Nobody touches a headless run's screen: the game must go on playing rather than restart into the
// login after a minute without a touch, which would start the clock (and the game) over. The scripted
// tutorial player would buy the trucks, so it waits here.
TEST_F(FirecityTest, TheGameClockRunsOnForHoursWithoutInput)
{
    const RunResult r = Firecity("--hours 6 --tutorials wait " + Data());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::vector<std::string> clocks;
    std::istringstream lines(r.output);
    // The number after `key` in the line, or -1.
    const auto figure = [](const std::string& line, const std::string& key) {
        const auto at = line.find(key);
        return at == std::string::npos ? -1 : std::atoi(line.c_str() + at + key.size());
    };
    int reported = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("day ", 0) != 0) continue;
        clocks.push_back(line.substr(0, line.find(" |")));
        // What moves are the fire units on their way, the crew of two each sends out at a fire, and the
        // city's decoration cars and people: at most all of them.
        const int walking = figure(line, " | walking ");
        const auto units = line.find(" | units ");
        const auto city = line.find(" | city ");
        if (walking < 0 || units == std::string::npos || city == std::string::npos) continue;
        ++reported;
        const int total = figure(line.substr(units), "/");
        const int cars = figure(line.substr(city), " scenes ");
        const int people = figure(line.substr(city), " cars ");
        // Nobody plays the first tutorial, which has the player buy the first truck: no unit yet.
        EXPECT_EQ(total, 0) << line;
        EXPECT_GE(cars, 0) << line;
        EXPECT_GE(people, 0) << line;
        constexpr int kCrewPerUnit = 2;
        EXPECT_LE(walking, total * (1 + kCrewPerUnit) + cars + people) << line;
    }
    const std::vector<std::string> expected{"day 0 01:00", "day 0 02:00", "day 0 03:00",
                                            "day 0 04:00", "day 0 05:00", "day 0 06:00"};
    EXPECT_EQ(clocks, expected) << r.output;
    EXPECT_EQ(reported, 6) << r.output;
}

// The quit saves the game and queues its upload; the run must not end before the built-in server has it.
TEST_F(FirecityTest, TheQuitSavesUploadReachesTheBuiltInServer)
{
    const RunResult r = Firecity("--hours 1 " + Data());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::string error;
    auto db = localserver::Database::Open((dir_ / "data" / "localserver" / "fire.sqlite").string(), error);
    ASSERT_TRUE(db) << error;
    auto lock = db->Lock();
    auto copies = db->Prepare("SELECT body, data_time FROM save_copies WHERE data_name = 'Save'");
    ASSERT_TRUE(copies.Step()) << "no copy on the server\n" << r.output;
    const auto model = nlohmann::json::parse(kernel::ZipWrapper::DecompressToString(copies.Text(0)), nullptr, false);
    ASSERT_TRUE(model.is_object()) << copies.Text(0);
    // The copy's time is the server's clock at the upload and the model's stamp is the game's clock just
    // before it: whole seconds both, so on a busy machine they can fall either side of a boundary.
    const std::int64_t stamped = model.value("timestamp", std::int64_t{0});
    EXPECT_GT(stamped, 0);
    EXPECT_LE(std::abs(copies.Int(1) - stamped), 2) << "stamped " << stamped << ", copy " << copies.Int(1);
    EXPECT_TRUE(model.contains("statistics"));
    EXPECT_FALSE(copies.Step()) << "one copy";
}

// A loopback port where nothing listens: one the system just handed out and that was closed again.
int ClosedPort()
{
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    socklen_t length = sizeof(address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

// With the server unreachable the game never plays: an hours run must still end, say why, and keep its
// log small instead of logging every poll of the waiting boot.
TEST_F(FirecityTest, AnHoursRunThatNeverPlaysEndsAfterTheStartUpBoundNamingTheWaitingStep)
{
    const std::string url = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/";
    // The outer time-out only keeps a broken build from hanging the suite.
    const RunResult r = Firecity("--hours 1 " + Data(), "FIRECITY_SERVER_URL=" + url + " timeout 120 ");
    EXPECT_EQ(r.exitCode, 3) << r.output.substr(0, 4000);
    EXPECT_NE(r.output.find("firecity: the game is not playing after 120 s of start-up frames; the boot waits on "
                            "\"LoginOrRegister\""),
              std::string::npos)
        << r.output.substr(0, 4000);
    EXPECT_LT(std::count(r.output.begin(), r.output.end(), '\n'), 300) << r.output.substr(0, 4000);
    EXPECT_EQ(r.output.find("day 0"), std::string::npos);
}

// The hourly line of a new game: district 1 bound with its first square built (its special building
// among the unlocked ones, money 45 left), the income paid once a game minute on top, and the station's
// deposit filling from half its capacity at 2 units a second (15 s per game hour). The district's fires
// may already burn, and nothing puts them out yet, so money per second is at most the no-fire 2.00. The
// tutorials wait, so nothing is bought.
TEST_F(FirecityTest, TheHourlyLineShowsTheCityOfANewGame)
{
    const RunResult r = Firecity("--tutorials wait --hours 2 " + Data());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::vector<std::string> report;
    std::istringstream lines(r.output);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("day ", 0) == 0) report.push_back(line);
    ASSERT_EQ(report.size(), 2u) << r.output;
    for (const std::string& line : report) {
        for (const char* part : {" out (0.00) | disasters 0 active, 0 done | districts 1:L1 ", "| districts 1/4 | squares 1/6 | buildings 2/32 |",
                                 // District 1's scene and its danger table's two cars and four people,
                                 // counted when the scene loaded.
                                 "| put out 0 | city 1/4 scenes 2 cars 4 people |", " D01_S01=1", " D01_STATION=1", " D01_STATION_CAPACITY=1", " D01_STATION_GENERATION=1"})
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
    const auto money = [](const std::string& line) {
        const auto at = line.find("| money ");
        return at == std::string::npos ? -1.0 : std::stod(line.substr(at + 8));
    };
    // 59 minute payments in an hour (the hour's own tick pays none), each at most 2.
    EXPECT_GT(money(report[0]), 45.0) << report[0];
    EXPECT_LE(money(report[0]), 45.0 + 59 * 2.0) << report[0];
    EXPECT_GE(money(report[1]), money(report[0])) << report[1];
    EXPECT_LE(money(report[1]), money(report[0]) + 59 * 2.0) << report[1];
    EXPECT_GE(water(report[0]), 79.0) << report[0];
    EXPECT_LE(water(report[0]), 81.0) << report[0];
    EXPECT_NE(report[0].find("/100.0 |"), std::string::npos) << report[0];
    EXPECT_NE(report[1].find("| water 100.0/100.0 |"), std::string::npos) << report[1];
    // The first quest measures the fire put out in all, the line's "out (X)", up to its target of 20.
    for (const std::string& line : report) {
        const auto out = line.find(" out (");
        ASSERT_NE(out, std::string::npos) << line;
        const int a = std::min(static_cast<int>(std::floor(std::stod(line.substr(out + 6)))), 20);
        const std::string quest = a == 20 ? "| quest QUEST_FIRES_01 20/20 done |" : "| quest QUEST_FIRES_01 " + std::to_string(a) + "/20 |";
        EXPECT_NE(line.find(quest), std::string::npos) << quest << " in " << line;
        // No pack is opened in a plain run (every shipped card listed, none owned), and video ads are off in the
        // shipped settings, so no visitor can turn up.
        EXPECT_NE(line.find(" | cards 0/20 | vip - | bonus - |"), std::string::npos) << line;
    }
}

} // namespace

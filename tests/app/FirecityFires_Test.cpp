// Forty game hours of a new city: district 1's fires burn within its danger table's maximum, only its fire
// unit puts them out, the first disaster strikes once its delay has run, and no prestige is within reach.

#include "game/dangers/DangersGameServices.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Plays one forty-hour run of the game binary in a throwaway data directory and judges it by its
// exit code and printed text. The helper runs the command through a shell with stderr merged into
// stdout; the test turns each line starting with "day " into an HourLine, finds the DANGERS_D01
// table in gamedata.json and checks the hours against it. A run ended by a signal gives exit code
// -1, and a failed popen leaves exitCode as the caller set it, so callers must start it at a
// failing value.
std::string RunFirecity(const std::string& args, int& exitCode)
{
    std::string output;
    FILE* p = popen((std::string(FIRECITY_BINARY) + " " + args + " 2>&1").c_str(), "r");
    if (!p) return output;
    char buf[512];
    while (fgets(buf, sizeof buf, p)) output += buf;
    const int status = pclose(p);
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return output;
}

struct HourLine {
    std::string text;
    int burning = 0, out = 0, activeDisasters = 0, doneDisasters = 0, unlockedBuildings = 0, putOutByUnits = 0;
    double moneyPerSecond = 0;
};

TEST(FirecityFires, FortyHoursBurnWithinTheTableOnlyTheUnitPutsFiresOutAndTheFirstDisasterStrikes)
{
    const auto dir = std::filesystem::temp_directory_path() / ("firecity_fires_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    int exitCode = -1;
    // The tutorials wait: nobody buys a truck or a square level, so the income stays the new game's.
    const std::string output = RunFirecity("--tutorials wait --hours 40 --data '" + dir.string() + "'", exitCode);
    // Removed before the first assertion, since a failing ASSERT returns from the test and would
    // leave the directory behind.
    std::filesystem::remove_all(dir);
    ASSERT_EQ(exitCode, 0) << output.substr(0, 4000);
    EXPECT_EQ(output.find("[E]"), std::string::npos) << output.substr(0, 4000);

    // The groups follow the printed order, not the field order of HourLine: 1 is the money, 2 the
    // unlocked buildings, 3 and 4 the fires burning and out, 5 and 6 the disasters active and
    // done, 7 the fires put out. "buildings 2/32" therefore yields 2.
    const std::regex pattern(
        R"(money/s ([0-9.]+) .*\| buildings ([0-9]+)/[0-9]+ .*\| fires ([0-9]+) burning, ([0-9]+) out \([0-9]+\.[0-9]{2}\) \| disasters ([0-9]+) active, ([0-9]+) done .*\| put out ([0-9]+) )");
    std::vector<HourLine> lines;
    std::istringstream in(output);
    for (std::string text; std::getline(in, text);) {
        if (text.rfind("day ", 0) != 0) continue;
        std::smatch m;
        ASSERT_TRUE(std::regex_search(text, m, pattern)) << text;
        lines.push_back({text, std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5]), std::stoi(m[6]), std::stoi(m[2]),
                         std::stoi(m[7]), std::stod(m[1])});
    }
    ASSERT_EQ(lines.size(), 40u) << output.substr(0, 4000);

    // District 1's table, read from the shipped balance.
    std::ifstream bundle(std::filesystem::path(FIRE_CONTENT_DIR) / "gamedata" / "gamedata.json");
    // With exceptions off, a missing or malformed file parses to a discarded value, which the next
    // assertion rejects.
    const auto gamedata = nlohmann::json::parse(bundle, nullptr, false);
    ASSERT_TRUE(gamedata.is_object());
    const nlohmann::json* table = nullptr;
    // Depth-first search through nested objects, not arrays; once table is set, the remaining
    // calls return at once. The pointer refers into gamedata, which must stay alive and unchanged
    // while it is used.
    std::function<void(const nlohmann::json&)> find = [&](const nlohmann::json& node) {
        if (!node.is_object() || table) return;
        if (node.contains("DANGERS_D01")) table = &node["DANGERS_D01"];
        else for (const auto& [key, child] : node.items()) find(child);
    };
    find(gamedata);
    ASSERT_TRUE(table);
    const auto thresholds = (*table)["buildingsCount"].get<std::vector<int32_t>>();
    const auto maxima = (*table)["maxFiresOnDistrict"].get<std::vector<int32_t>>();

    bool burnedAtSomeHour = false;
    for (const auto& line : lines) {
        SCOPED_TRACE(line.text);
        const int allowed = game::DangerDataProvider::InterpolateInt(maxima, thresholds, line.unlockedBuildings);
        // Active disasters count among the burning fires, so they are subtracted first: 3 burning
        // with 1 disaster leaves 2 to hold against the maximum.
        EXPECT_LE(line.burning - line.activeDisasters, allowed) << "ordinary fires beyond the table's maximum";
        EXPECT_EQ(line.out, line.putOutByUnits) << "nobody but the fire unit puts fires out in a headless run";
        if (line.burning > 0) burnedAtSomeHour = true;
        // A disaster burns a special building, which has no income of its own.
        if (line.burning > line.activeDisasters) {
            EXPECT_LT(line.moneyPerSecond, 2.0) << "a burning building earns nothing";
        }
        EXPECT_NE(line.text.find("| prestige 0 "), std::string::npos);
        EXPECT_NE(line.text.find("/50000000000 reward "), std::string::npos);
        EXPECT_NE(line.text.find(" x1 |"), std::string::npos);
    }
    EXPECT_TRUE(burnedAtSomeHour);
    EXPECT_EQ(lines.front().activeDisasters, 0) << "the first disaster waits 20 game hours";
    EXPECT_EQ(lines.back().activeDisasters + lines.back().doneDisasters, 1) << lines.back().text;
    // Index 0 is the report after one hour, so hour + 1 is the game hour and the earliest passing
    // index is 19. Only the first line with a disaster matters.
    for (size_t hour = 0; hour < lines.size(); ++hour)
        if (lines[hour].activeDisasters + lines[hour].doneDisasters > 0) {
            EXPECT_GE(hour + 1, 20u) << "not before its delay: " << lines[hour].text;
            break;
        }
}

} // namespace

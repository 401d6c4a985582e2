#include "localserver/Database.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct GameRun {
    int exitCode = -1;
    std::string output;
};

// One headless run of the game for a few seconds of real frames: the built-in server answers over real
// loopback HTTP, so the frames must not outrun it.
GameRun RunGame(const std::filesystem::path& data)
{
    GameRun r;
    const std::string cmd = std::string(FIRECITY_BINARY) + " --realtime --seconds 5 --data '" + data.string() + "' 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[1024];
    while (fgets(buf, sizeof buf, p)) r.output += buf;
    const int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// The stored player id, read from the preferences file the run left behind.
std::string StoredPlayerId(const std::filesystem::path& data)
{
    std::ifstream in(data / "prefs.json");
    const auto prefs = nlohmann::json::parse(in, nullptr, false);
    if (!prefs.is_object() || !prefs.contains("lpid") || !prefs["lpid"].contains("text")) return {};
    return prefs["lpid"]["text"].get<std::string>();
}

// The push token the built-in server holds for the user ("" for none).
std::string StoredPushToken(const std::filesystem::path& data, const std::string& userId)
{
    std::string error;
    auto db = localserver::Database::Open((data / "localserver" / "fire.sqlite").string(), error);
    if (!db) return "<" + error + ">";
    auto lock = db->Lock();
    auto row = db->Prepare("SELECT token FROM push_tokens WHERE user_id = ?1");
    row.Bind(1, userId);
    return row.Step() ? row.Text(0) : std::string();
}

std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

TEST(StartupScenario, TheFirstRunRegistersAndTheSecondLogsInAsTheSameUserFromTheCache)
{
    const auto dir = std::filesystem::temp_directory_path() / ("firecity_runtwice_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);

    const GameRun first = RunGame(dir);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("New game data used and saved for next boot ups gamedata.json"), std::string::npos)
        << first.output;
    const std::string id = StoredPlayerId(dir);
    ASSERT_FALSE(id.empty()) << "no lpid stored";
    // After the login the push token went to the server, and the app-analytics adapter sends.
    const std::string token = StoredPushToken(dir, id);
    EXPECT_FALSE(token.empty()) << "no push token on the server";
    EXPECT_NE(ReadAll(dir / "sdk" / "AppAnalytics.log").find("LogEvent USER_REGISTER"), std::string::npos);

    const GameRun second = RunGame(dir);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(second.output.find("Using GameData from cache! gamedata.json"), std::string::npos) << second.output;
    EXPECT_EQ(second.output.find("New game data used and saved"), std::string::npos);
    EXPECT_EQ(StoredPlayerId(dir), id) << "the second run is the same user";
    // Every start has a new stand-in token; the same app version does not send it again.
    EXPECT_EQ(StoredPushToken(dir, id), token) << "the token was sent again";

    std::filesystem::remove_all(dir);
}

} // namespace

// A save from before versions is converted into money, and the start-up shows a note about it until the
// player closes it. The headless game closes it by tapping its OK button, so the city still plays.

#include "kernel/save/AESDataEncoder.h"
#include "kernel/save/SaveKeyConfig.h"
#include "platform/engine/FileUtil.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// As long as no normal exit has been seen the code is -1, so a crash cannot pass for success.
struct GameRun {
    int exitCode = -1;
    std::string output;
};

GameRun Firecity(const std::filesystem::path& data, const std::string& length)
{
    GameRun r;
    // Both runs use the same clock value. Error output is merged in, because the test searches the
    // text for "[E]" lines.
    const std::string cmd = std::string(FIRECITY_BINARY) + " " + length + " --clock 1000000 --data '" + data.string() + "' 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[2048];
    while (fgets(buf, sizeof buf, p)) r.output += buf;
    const int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

TEST(FirecityConvertedSave, TheNoteIsClosedByATapAndTheCityPlays)
{
    const auto dir = std::filesystem::temp_directory_path() / ("firecity_converted_" + std::to_string(::getpid()));
    // Process ids are reused, so a directory left by an earlier run could otherwise hand its save
    // to the first game.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);

    // This run produces the save that the rest of the test rewrites.
    const GameRun first = Firecity(dir, "--hours 1");
    ASSERT_EQ(first.exitCode, 0) << first.output.substr(0, 4000);
    const auto save = dir / "Save" / "LocalSave.json";
    ASSERT_TRUE(std::filesystem::exists(save));

    // The same city as a save from before versions.
    const auto keys = kernel::SaveKeyConfig::Load(FIRE_CONTENT_DIR);
    ASSERT_TRUE(keys);
    // The game has to read the file written back, so the encoder takes its key text and salt from
    // the game's own content directory.
    kernel::AESDataEncoder encoder(keys->keyText, keys->salt);
    std::ifstream in(save, std::ios::binary);
    const platform::crypto::Bytes read{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    in.close();
    auto plain = encoder.DecodeData(read);
    ASSERT_TRUE(plain) << plain.error;
    auto model = nlohmann::json::parse(*plain);
    // The absence of gameVersion is what makes this a save from before versions. Checking that it
    // was there first proves that the erase changes something; if the field were renamed, the test
    // would stop here instead of running an ordinary save.
    ASSERT_TRUE(model.contains("gameVersion"));
    model.erase("gameVersion");
    auto bytes = encoder.EncodeData(model.dump());
    ASSERT_TRUE(bytes);
    std::string error;
    // The save keeps its path, so the second run, given the same data directory, loads the altered
    // city.
    ASSERT_TRUE(platform::engine::FileUtil::ReplaceAtomically(save.string(), *bytes, error)) << error;

    const GameRun second = Firecity(dir, "--hours 1");
    EXPECT_EQ(second.exitCode, 0) << second.output.substr(0, 4000);
    EXPECT_EQ(second.output.find("[E]"), std::string::npos) << second.output.substr(0, 4000);
    EXPECT_EQ(second.output.find("is not playing"), std::string::npos) << "the note held the start-up";
    // The leading newline asks for a line that begins with "start", not for the word somewhere
    // within a message.
    EXPECT_NE(second.output.find("\nstart "), std::string::npos) << second.output.substr(0, 4000);
    std::filesystem::remove_all(dir);
}

} // namespace

// A well-formed save with a part that does not fit and a key nobody knows, on the real boot: only that
// part starts empty, each is reported with its key path, the rest of the city loads, and the file as read
// is set aside as "<save>.unreadable" before the next save replaces it.

#include "scn_Boot.h"

#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/MoneyCurrencyController.h"
#include "game/generators/IGeneratorController.h"
#include "game/generators/IGeneratorsSystem.h"
#include "kernel/save/AESDataEncoder.h"
#include "kernel/save/SaveKeyConfig.h"
#include "platform/engine/FileUtil.h"
#include "platform/engine/LogCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>

#include <unistd.h>

namespace {

// Boots the game twice on one folder and damages the save in between. The first run leaves a valid
// save and the balance and square level to compare with. The test then decodes the file with the
// content's key, changes two entries of its JSON, encodes it and puts it back. The second run must
// log both entries and keep the same balance and level.
platform::crypto::Bytes ReadBytes(const std::filesystem::path& path)
{
    // Binary mode, because the encoded save must arrive byte for byte.
    std::ifstream in(path, std::ios::binary);
    return platform::crypto::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(SaveUnreadable, APartThatDoesNotFitStartsEmptyTheRestLoadsAndTheFileAsReadIsSetAside)
{
    const auto folder = std::filesystem::temp_directory_path() / ("save_unreadable_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    const auto save = folder / "Save" / "LocalSave.json";
    double money = 0;
    int squareLevel = 0;
    {
        scntest::BootedGame game(folder);
        ASSERT_TRUE(game.StepUntilPlaying());
        auto c = game.GameContainer();
        money = c->Resolve<game::currencies::ICurrenciesService>()->Money()->GetAmount();
        squareLevel = c->Resolve<game::generators::IGeneratorsSystem>()->Find("D01_S01")->Level();
        game.app->Quit();
    }
    ASSERT_TRUE(std::filesystem::exists(save));
    // The key comes from the same content folder the booted game uses, so the test can read the
    // game's file and the game can read the test's.
    const auto keys = kernel::SaveKeyConfig::Load(FIRE_CONTENT_DIR);
    kernel::AESDataEncoder encoder(keys->keyText, keys->salt);
    auto plain = encoder.DecodeData(ReadBytes(save));
    ASSERT_TRUE(plain) << plain.error;
    auto model = nlohmann::json::parse(*plain);
    model["prestige"] = "not a record";
    model["bogus"] = 1;
    // Kept in a variable because this exact text is encoded now and compared at the end; parsing
    // and dumping may already have changed its layout from the first run's.
    const std::string broken = model.dump();
    auto bytes = encoder.EncodeData(broken);
    ASSERT_TRUE(bytes);
    std::string error;
    ASSERT_TRUE(platform::engine::FileUtil::ReplaceAtomically(save.string(), *bytes, error)) << error;

    // Created before the second boot, since the save is read, and its errors are logged, while
    // booting.
    platform::engine::LogCapture log;
    {
        scntest::BootedGame game(folder);
        ASSERT_TRUE(game.StepUntilPlaying());
        EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Error, "#Save# Save part prestige could not be read: "));
        EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Error, "#Save# Save part bogus could not be read: "));
        auto c = game.GameContainer();
        EXPECT_EQ(c->Resolve<game::currencies::ICurrenciesService>()->Money()->GetAmount(), money) << "the rest loads";
        EXPECT_EQ(c->Resolve<game::generators::IGeneratorsSystem>()->Find("D01_S01")->Level(), squareLevel);
        game.app->Quit();
    }
    const auto aside = std::filesystem::path(save.string() + ".unreadable");
    ASSERT_TRUE(std::filesystem::exists(aside));
    const auto kept = ReadBytes(aside);
    // `broken` is the JSON before encoding, so the file set aside holds the decoded text and not
    // the encoded bytes of the save.
    EXPECT_EQ(std::string(kept.begin(), kept.end()), broken) << "the file as read, before it was replaced";
    std::filesystem::remove_all(folder);
}

} // namespace

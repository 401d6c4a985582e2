/*
 * Checks the steps a save passes through on its way to disk or to the remote service: packing to
 * Base64 text, building the user's address, AES encoding with keys from configuration, and
 * replacing a file atomically. Fixture files pin the encoded format, so a change that would make
 * existing saves unreadable fails here. Tests that write files use folders named after the process
 * id, so runs side by side do not disturb each other.
 */
#include "kernel/save/AESDataEncoder.h"
#include "kernel/save/SaveKeyConfig.h"
#include "kernel/save/SaveRemoteServiceCore.h"
#include "kernel/save/ZipWrapper.h"
#include "platform/crypto/Crypto.h"
#include "platform/engine/FileUtil.h"
#include "platform/engine/LogCapture.h"
#include "platform/net/HttpTypes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using kernel::SaveRemoteServiceCore;
using kernel::ZipWrapper;
using platform::engine::FileUtil;

namespace {

std::string Fixture(const std::string& name) { return std::string(FIRE_TEST_DIR) + "/kernel/fixtures/save/" + name; }

// Binary mode keeps the bytes as they are, which the encoder tests need. A file that cannot be
// opened reads as an empty string.
std::string Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Uses the key text and salt of the content folder, unless the environment overrides them; the
// fixtures decode only with the values they were made with.
kernel::AESDataEncoder ShippedEncoder()
{
    auto keys = kernel::SaveKeyConfig::Load(FIRE_CONTENT_DIR);
    return kernel::AESDataEncoder(keys->keyText, keys->salt);
}

} // namespace

TEST(SaveZipWrapper, RoundTripsAndPassesOtherTextsUnchanged)
{
    std::string packed = ZipWrapper::CompressString("abc");
    EXPECT_EQ(packed, "S0xKBgA=");
    EXPECT_EQ(ZipWrapper::DecompressToString(packed), "abc");
    // Unpacking must leave alone any text that was not packed: plain JSON, a text made only of
    // Base64 letters, and the empty text.
    for (std::string plain : {std::string("{\"timestamp\":5}"), std::string("YWJj"), std::string("")})
        EXPECT_EQ(ZipWrapper::DecompressToString(plain), plain) << plain;
}

TEST(SaveZipWrapper, ACopyInflatingPastTheCapIsLoggedAndPassedOnUnreadable)
{
    // One repeated letter packs extremely well: 2 MiB shrink to less than 8 KiB, so the packed
    // size says little about the unpacked one.
    const std::string bomb = ZipWrapper::CompressString(std::string(2 * 1024 * 1024, 'x'));
    ASSERT_LT(bomb.size(), 8u * 1024u);
    platform::engine::LogCapture log;
    // Over the cap the packed text comes back unchanged, the same result as for text that is not
    // packed.
    EXPECT_EQ(ZipWrapper::DecompressToString(bomb, 1024 * 1024), bomb);
    EXPECT_TRUE(log.Contains("#Save# the remote copy inflates past 1048576 bytes; it is treated as unreadable"));
    log.Clear();
    // The cap is inclusive: 2 MiB of content pass a cap of exactly 2 MiB.
    EXPECT_EQ(ZipWrapper::DecompressToString(bomb, 2 * 1024 * 1024).size(), 2u * 1024u * 1024u);
    EXPECT_FALSE(log.Contains("inflates past"));

    const auto root = std::filesystem::temp_directory_path() / ("fire-zip-cap-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "config");
    struct Case {
        const char* file;
        std::size_t cap;
    };
    // Only the first case sets a usable cap. Zero, a value that is not a number and broken JSON
    // each fall back to the default.
    for (const Case& c : {Case{R"({"maxInflatedBytes": 1048576})", 1048576}, Case{R"({"maxInflatedBytes": 0})", ZipWrapper::kMaxInflated},
                          Case{R"({"maxInflatedBytes": "big"})", ZipWrapper::kMaxInflated}, Case{"{", ZipWrapper::kMaxInflated}}) {
        // The temporary stream closes at the end of this statement, so the settings are on disk
        // before they are read.
        std::ofstream(root / "config" / "SaveSettings.json") << c.file;
        EXPECT_EQ(ZipWrapper::ConfiguredMaxInflated(root.string()), c.cap) << c.file;
    }
    std::filesystem::remove_all(root);
    // With the folder gone, a missing settings file gives the default as well.
    EXPECT_EQ(ZipWrapper::ConfiguredMaxInflated(root.string()), ZipWrapper::kMaxInflated);
}

TEST(SaveZipWrapper, BodyWithBase64SpecialsSurvivesTheFormEncoding)
{
    // Enough varied text that the Base64 form holds "+", "/" and "=".
    std::string json;
    // The keys are scattered so that the text does not pack down to a few bytes: i = 1 gives k919,
    // i = 2 gives k838.
    for (int i = 0; i < 200; ++i) json += "{\"k" + std::to_string(i * 7919 % 1000) + "\":" + std::to_string(i * i) + "},";
    std::string body = ZipWrapper::CompressString(json);
    // If one of these characters were absent, the round trip below would pass without testing it.
    ASSERT_NE(body.find('+'), std::string::npos);
    ASSERT_NE(body.find('/'), std::string::npos);
    ASSERT_NE(body.find('='), std::string::npos);
    // In a form body a bare "+" reads as a space and "=" separates name from value, so the text
    // survives only if both are escaped.
    auto decoded = platform::net::DecodeForm(platform::net::EncodeForm({{"body", body}}));
    ASSERT_EQ(decoded.size(), 1u);
    EXPECT_EQ(ZipWrapper::DecompressToString(decoded[0].value), json);
}

struct AddressCase {
    const char* name;
    const char* userId;
    bool ok;
    // Not compared when ok is false.
    const char* path;   // after "http://h/s/idx/user_data/"
};

class SaveAddress : public ::testing::TestWithParam<AddressCase> {};

TEST_P(SaveAddress, BuildsThePrefixFoldersOrFails)
{
    const auto& p = GetParam();
    // The characters after the entry name "idx" give the folders: 48213 becomes 4, 48, 482 and
    // 4821, followed by the full id and the file name.
    auto url = SaveRemoteServiceCore::GetLoadUrl("http://h/s/", "idx", p.userId, "Save", false);
    ASSERT_EQ(static_cast<bool>(url), p.ok) << (url ? *url : url.error);
    if (p.ok) {
        EXPECT_EQ(*url, std::string("http://h/s/idx/user_data/") + p.path);
    }
}

// At least four characters must follow "idx": idx482 has three and fails, idx4821 has four and
// passes. The id is cut first and each piece is encoded afterwards, so "/a/b" gives "/", "/a",
// "/a/" and "/a/b" with every slash as %2F, and the id cannot add path levels of its own.
INSTANTIATE_TEST_SUITE_P(
    Ids, SaveAddress,
    ::testing::Values(AddressCase{"Example", "idx48213", true, "4/48/482/4821/idx48213/Save"},
                      AddressCase{"EntryOnly", "idx", false, ""}, AddressCase{"ThreeMore", "idx482", false, ""},
                      AddressCase{"FourMore", "idx4821", true, "4/48/482/4821/idx4821/Save"},
                      AddressCase{"DotsAndSlashesEncoded", "idx..ab", true,
                                  "%2E/%2E%2E/%2E%2Ea/%2E%2Eab/idx%2E%2Eab/Save"},
                      AddressCase{"SlashInId", "idx/a/b/c", true, "%2F/%2Fa/%2Fa%2F/%2Fa%2Fb/idx%2Fa%2Fb%2Fc/Save"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaveAddress, DevelopmentBuildUsesTheTestFolder)
{
    // The last argument selects the folder test_user_data; the rest of the address is the same as
    // for user_data.
    auto url = SaveRemoteServiceCore::GetLoadUrl("http://h/s/", "idx", "idx48213", "Save", true);
    ASSERT_TRUE(url);
    EXPECT_EQ(*url, "http://h/s/idx/test_user_data/4/48/482/4821/idx48213/Save");
}

TEST(SaveAesEncoder, GoldenFileStillDecodes)
{
    auto encoder = ShippedEncoder();
    // The fixture is the encoded form of golden.json, so decoding must give that text back byte
    // for byte.
    auto bytes = platform::crypto::ToBytes(Read(Fixture("golden_LocalSave.json")));
    auto text = encoder.DecodeData(bytes);
    ASSERT_TRUE(text) << text.error;
    EXPECT_EQ(*text, Read(Fixture("golden.json")));
    // Encoding is deterministic: fixed key and IV, no header.
    auto again = encoder.EncodeData(*text);
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, bytes);
    // Padding is added even when the text fills its last block: 32 bytes encode to 48, and 40
    // bytes also to 48.
    EXPECT_EQ(again->size(), 16u * (text->size() / 16 + 1));
}

TEST(SaveAesEncoder, DamagedFilesNeverDecodeToTheOriginal)
{
    auto encoder = ShippedEncoder();
    const std::string original = Read(Fixture("golden.json"));
    for (const char* name : {"zero_bytes.json", "truncated.json", "other_key.json", "flipped_middle.json"}) {
        auto text = encoder.DecodeData(platform::crypto::ToBytes(Read(Fixture(name))));
        // Decoding damaged bytes may fail or may yield some other text; both are accepted, as long
        // as the text is not the original.
        if (text) {
            EXPECT_NE(*text, original) << name;
        }
    }
    // Empty input and a length that is not a multiple of 16 are refused.
    EXPECT_FALSE(encoder.DecodeData({}));
    EXPECT_FALSE(encoder.DecodeData(platform::crypto::Bytes(17, 1)));
}

TEST(SaveKeyConfig, EnvironmentOverridesTheContentValues)
{
    ::setenv("FIRECITY_SAVE_KEY_TEXT", "OtherKey123", 1);
    ::setenv("FIRECITY_SAVE_SALT_HEX", "0102", 1);
    // The variables are removed right after the load and before any check, because they belong to
    // the whole process and would change the keys of later tests.
    auto keys = kernel::SaveKeyConfig::Load(FIRE_CONTENT_DIR);
    ::unsetenv("FIRECITY_SAVE_KEY_TEXT");
    ::unsetenv("FIRECITY_SAVE_SALT_HEX");
    EXPECT_EQ(keys->keyText, "OtherKey123");
    // The salt is read as pairs of hex digits: "0102" gives the bytes 1 and 2.
    EXPECT_EQ(keys->salt, (platform::crypto::Bytes{1, 2}));
    auto shipped = kernel::SaveKeyConfig::Load(FIRE_CONTENT_DIR);
    // Only lengths are compared, so a failure prints numbers and not the key or the salt.
    EXPECT_EQ(shipped->keyText.size(), 20u);
    EXPECT_EQ(shipped->salt.size(), 9u);
}

TEST(SaveKeyConfig, MissingConfigIsLoggedWithoutValues)
{
    platform::engine::LogCapture log;
    auto keys = kernel::SaveKeyConfig::Load("/nonexistent-content");
    // Load returns an object even without a file, so callers have to ask IsValid before using the
    // keys.
    EXPECT_FALSE(keys->IsValid());
    EXPECT_TRUE(log.Contains("/nonexistent-content/config/SaveSettings.json"));
}

// A stale temporary file, as a crash leaves it or as someone plants it: a world-readable file, or a link to
// another file. The new file is owner-only either way and nothing is written through the link.
TEST(SaveAtomicWriteStaleTemporary, IsReplacedByAFreshOwnerOnlyFile)
{
    namespace fs = std::filesystem;
    auto dir = fs::temp_directory_path() / ("fire-save-stale-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / "file.bin").string();
    const std::string victim = (dir / "victim").string();
    for (bool link : {false, true}) {
        fs::remove(path);
        // Removing a link deletes the link and not its target, so the victim outlasts the second
        // pass.
        fs::remove(path + ".tmp");
        std::ofstream(victim) << "keep me";
        if (link)
            fs::create_symlink(victim, path + ".tmp");
        else
            std::ofstream(path + ".tmp") << "stale";
        // Skipped for the link, since changing permissions follows it and would alter the victim.
        if (!link) fs::permissions(path + ".tmp", fs::perms(0644));
        std::string error;
        ASSERT_TRUE(FileUtil::ReplaceAtomically(path, platform::crypto::ToBytes("fresh"), error)) << error;
        EXPECT_EQ(Read(path), "fresh") << link;
        // Had the write reused the planted link, the rename would have put that link at the final
        // path.
        EXPECT_FALSE(fs::is_symlink(path)) << link;
        EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms(0600)) << link;
        // Writing through the link would have replaced this text with "fresh".
        EXPECT_EQ(Read(victim), "keep me") << link;
    }
    fs::remove_all(dir);
}

class SaveAtomicWrite : public ::testing::TestWithParam<FileUtil::Step> {
protected:
    // The failing step is static state, so it is cleared here even when an assertion ends the test
    // early; otherwise later writes would fail too.
    void TearDown() override { FileUtil::SetFailingStep(std::nullopt); }
};

TEST_P(SaveAtomicWrite, AFailedStepLeavesTheOldFileWholeAndNoTemporary)
{
    auto dir = std::filesystem::temp_directory_path() / ("fire-save-atomic-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "file.bin").string();
    std::string error;
    // Written before any failure is set, so there is an old file to protect.
    ASSERT_TRUE(FileUtil::ReplaceAtomically(path, platform::crypto::ToBytes("old content"), error)) << error;

    FileUtil::SetFailingStep(GetParam());
    // Longer than the old content, so a partial write over the old file would show in the
    // comparison below.
    EXPECT_FALSE(FileUtil::ReplaceAtomically(path, platform::crypto::ToBytes("new content that is longer"), error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Read(path), "old content");
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

    // A failed attempt must not block the next one. The new text is shorter than the old, so an
    // exact match also shows that no old bytes remain at the end.
    FileUtil::SetFailingStep(std::nullopt);
    EXPECT_TRUE(FileUtil::ReplaceAtomically(path, platform::crypto::ToBytes("new"), error));
    EXPECT_EQ(Read(path), "new");
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Steps, SaveAtomicWrite,
                         ::testing::Values(FileUtil::Step::CreateTemp, FileUtil::Step::Write, FileUtil::Step::Sync,
                                           FileUtil::Step::Rename),
                         [](const auto& info) {
                             // These strings become part of the test names, which have to be
                             // unique and made of letters, digits or underscores.
                             switch (info.param) {
                             case FileUtil::Step::CreateTemp: return std::string("CreateTemp");
                             case FileUtil::Step::Write: return std::string("Write");
                             case FileUtil::Step::Sync: return std::string("Sync");
                             case FileUtil::Step::Rename: return std::string("Rename");
                             }
                             return std::string("Unknown");
                         });

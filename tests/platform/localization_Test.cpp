/*
 * Loads the content folder's English sheets and checks lookup by key and sheet, then what happens
 * when a language, a folder or a sheet cannot be loaded. SetLanguage has to succeed before the
 * lookups, and it reports failure through its return value and an error text. Get and Find look in
 * the same tables and differ in what they give for a missing key. The last test checks the parsing
 * of language names.
 */
#include "platform/localization/Localization.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace platform::localization;

TEST(Localization, TextsByKeyAndSheetAndLanguageSwitch)
{
    Localization loc(FIRE_CONTENT_DIR "/localization");
    std::string error;
    ASSERT_TRUE(loc.SetLanguage(LanguageCode::EN, error)) << error;
    EXPECT_EQ(loc.Get("CM_HOUR_SHORT", "COMMON"), "h");
    EXPECT_EQ(loc.Get("UI_QUIT_ALERT_TITLE", "UI"), "Quit");
    // A missing key is answered with the key itself, so Get alone cannot tell a missing text from
    // one equal to its key; Has can.
    EXPECT_EQ(loc.Get("MISSING", "COMMON"), "MISSING");
    // The key does exist in COMMON, but a sheet name with a path in it finds nothing.
    EXPECT_FALSE(loc.Has("CM_HOUR_SHORT", "../COMMON"));
    EXPECT_EQ(loc.Get("UI_NEW_VERSION_DOWNLOAD", ""), loc.Get("UI_NEW_VERSION_DOWNLOAD", "UI")) << "the default sheet";
    EXPECT_TRUE(loc.Has("UI_NEW_VERSION_MESSAGE"));
    EXPECT_FALSE(loc.Has("CM_HOUR_SHORT")) << "not in the default sheet";

    EXPECT_FALSE(loc.SetLanguage(LanguageCode::JA, error)); // no Japanese texts
    EXPECT_FALSE(error.empty());
    // A failed switch leaves the earlier language in force.
    EXPECT_EQ(loc.CurrentLanguage(), LanguageCode::EN);

    Localization nowhere("/nonexistent/localization");
    EXPECT_FALSE(nowhere.SetLanguage(LanguageCode::EN, error));
}

// Find answers the text Get copies, kept by the tables (the same storage every time), or nothing
// where Get would answer the key.
TEST(Localization, FindAnswersTheKeptTextOrNothing)
{
    Localization loc(FIRE_CONTENT_DIR "/localization");
    std::string error;
    ASSERT_TRUE(loc.SetLanguage(LanguageCode::EN, error)) << error;
    struct Case {
        std::string key, sheet;
        bool found;
    };
    // An empty sheet name means the default sheet, which is UI: the UI key is found through it and
    // the COMMON key is not.
    for (const Case& c : std::vector<Case>{{"CM_HOUR_SHORT", "COMMON", true},
                                           {"UI_QUIT_ALERT_TITLE", "", true},
                                           {"UI_QUIT_ALERT_TITLE", "UI", true},
                                           {"MISSING", "COMMON", false},
                                           {"CM_HOUR_SHORT", "", false},
                                           {"CM_HOUR_SHORT", "../COMMON", false},
                                           {"CM_HOUR_SHORT", "NO_SUCH_SHEET", false}}) {
        const std::string* text = loc.Find(c.key, c.sheet);
        ASSERT_EQ(text != nullptr, c.found) << c.key << " in '" << c.sheet << "'";
        // A null that was expected has passed the assertion above and leaves nothing more to
        // compare.
        if (!text) continue;
        EXPECT_EQ(*text, loc.Get(c.key, c.sheet)) << c.key;
        EXPECT_EQ(loc.Find(c.key, c.sheet), text) << "the same kept text";
    }
}

TEST(Localization, MalformedSheetIsAnError)
{
    auto dir = std::filesystem::temp_directory_path() / "fire-loc-test";
    std::filesystem::create_directories(dir);
    // The temporary stream is closed at the end of this statement, so the cut-off JSON is on disk
    // before the loader reads it.
    std::ofstream(dir / "BAD.json") << "{\"EN\": ";
    Localization loc(dir.string());
    std::string error;
    EXPECT_FALSE(loc.SetLanguage(LanguageCode::EN, error));
    EXPECT_NE(error.find("malformed"), std::string::npos);
    std::filesystem::remove_all(dir);
}

TEST(Localization, CodesAndSystemLanguages)
{
    // Unknown names come back as nullopt, not as some default language.
    EXPECT_EQ(ParseLanguageCode("ZH_TW"), LanguageCode::ZH_TW);
    EXPECT_EQ(ParseLanguageCode("xx"), std::nullopt);
    EXPECT_EQ(ParseSystemLanguage("Catalan"), SystemLanguage::Catalan);
    EXPECT_STREQ(ToString(SystemLanguage::Basque), "Basque");
    EXPECT_EQ(ParseSystemLanguage("Klingon"), std::nullopt);
}

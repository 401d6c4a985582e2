/*
 * Checks that the screen and the sorting layers are read from application.json when an application
 * starts, including the defaults and the message for a malformed safe area. Each case writes its
 * JSON into its own temporary folder, starts an application on it, compares the resulting state
 * and the logged errors, and removes the folder.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Screen.h"

namespace {

using platform::engine::Application;
using platform::engine::Screen;

// The name serves both as the test's name and as part of its folder's, so it must be unique and
// made of characters valid in both.
struct SettingsCase {
    const char* name;
    const char* json;
    glm::vec4 safeArea;
    bool editor;
    std::vector<std::string> layers;
    const char* error;  // empty: none
};

class ScreenSettingsTest : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(ScreenSettingsTest, TheScreenAndTheSortingLayersComeFromTheSettings)
{
    const SettingsCase& c = GetParam();
    const auto dir = std::filesystem::temp_directory_path() / (std::string("ui_screen_") + c.name);
    std::filesystem::create_directories(dir);
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the application reads it.
    std::ofstream(dir / "application.json") << c.json;
    // The capture starts before the application, since the errors of interest are logged while the
    // settings load.
    platform::engine::LogCapture log;
    {
        platform::engine::ApplicationOptions options;
        options.consoleLog = false;
        options.contentRoot = dir.string();
        options.dataFolder = (dir / "data").string();
        Application app(options);
        EXPECT_EQ(Screen::width(), 800);
        EXPECT_EQ(Screen::height(), 1600);
        EXPECT_EQ(Screen::safeArea(), c.safeArea);
        EXPECT_EQ(Screen::isEditor(), c.editor);
        EXPECT_EQ(app.Facts().isEditor, c.editor);
        EXPECT_EQ(app.SortingLayers(), c.layers);
        EXPECT_EQ(app.SortingLayerIndex("Nowhere"), -1);
        const auto errors = log.Texts(platform::engine::LogLevel::Error);
        if (*c.error) {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_EQ(errors.front(), c.error);
        } else {
            EXPECT_TRUE(errors.empty());
        }
        const uint64_t stamp = Screen::stamp();
        // This area differs from the one in each case, so it is a real change.
        Screen::SetSafeArea({0, 0, 800, 1500});
        EXPECT_GT(Screen::stamp(), stamp) << "a change moves the stamp on";
        app.Quit();
    }
    // The scope above has already destroyed the application, whose content and data folders lie in
    // here.
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, ScreenSettingsTest,
    ::testing::Values(
        SettingsCase{"Full", R"({"screen":{"width":800,"height":1600,"dpi":300,"safeArea":[0,60,800,1480],"editor":true},"sortingLayers":["Default","UI","Top"]})",
                     {0, 60, 800, 1480}, true, {"Default", "UI", "Top"}, ""},
        SettingsCase{"Defaults", R"({"screen":{"width":800,"height":1600}})", {0, 0, 800, 1600}, false, {"Default"}, ""},
        SettingsCase{"DefaultAddedFirst", R"({"screen":{"width":800,"height":1600},"sortingLayers":["UI"]})", {0, 0, 800, 1600},
                     false, {"Default", "UI"}, ""},
        SettingsCase{"BadSafeArea", R"({"screen":{"width":800,"height":1600,"safeArea":[1,2]}})", {0, 0, 800, 1600}, false,
                     {"Default"}, "application.json: \"screen\".\"safeArea\" must be [x, y, width, height]; using the full screen."}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

/*
 * Checks how a prefab folder's shared prefix and the remaining names are worked out, first from
 * template lists in memory and then from JSON files on disk. The disk half fills a temporary
 * content root, starts an application on it and expects both the resource listing and the folder's
 * own refresh to agree with those files.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/Resources.h"
#include "scene/loading/PrefabFolderData.h"
#include "tests/scene/scene_Support.h"

namespace {

using Names = std::vector<std::string>;

TEST(PrefabFolderData, RecomputesPrefixAndNamesFromTheTemplates)
{
    Names twelve;
    for (int i = 1; i <= 12; ++i) twelve.push_back(fmt::format("car_{:02}", i));
    Names twelveSuffixes;
    for (int i = 1; i <= 12; ++i) twelveSuffixes.push_back(fmt::format("{:02}", i));
    // The prefix ends at an underscore, not at the last shared letter: car_01, car_02 and car_03
    // have "car_0" in common, yet "car_" is expected, so the names keep their leading zero.
    struct Case {
        const char* what;
        Names templates;
        std::string prefix;
        Names names;
    } cases[] = {
        {"three numbered", {"car_01", "car_02", "car_03"}, "car_", {"01", "02", "03"}},
        {"twelve numbered", twelve, "car_", twelveSuffixes},
        {"one with an underscore", {"bus_a"}, "bus_", {"a"}},
        {"one without an underscore", {"bus"}, "", {"bus"}},
        {"nothing shared", {"van_a", "truck_b"}, "", {"van_a", "truck_b"}},
        {"an empty folder", {}, "", {}},
        // Every occurrence of the prefix goes, not only the leading one.
        {"the prefix again inside a name", {"ab_ab_1", "ab_2"}, "ab_", {"1", "2"}},
    };
    for (const Case& c : cases) {
        scene::PrefabFolderData data;
        // Old values go in first, so a call that appended, or returned early on the empty list,
        // would leave "stale" behind and fail.
        data.prefabsPrefix = "stale";
        data.prefabNames = {"stale"};
        data.SetFromTemplateNames(c.templates);
        EXPECT_EQ(data.prefabsPrefix, c.prefix) << c.what;
        EXPECT_EQ(data.prefabNames, c.names) << c.what;
    }
}

class PrefabFolderContent : public ::testing::Test {
protected:
    scenetest::TempFolder content;
    scenetest::TempFolder data;

    void Write(const std::string& path, const std::string& text)
    {
        const std::filesystem::path file = std::filesystem::path(content.path()) / "resources" / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    static std::string Template(const std::string& name)
    {
        // The first literal ends with the opening quote of the name and the second begins with its
        // closing one. The name is not escaped, so it must hold no quotes or backslashes.
        return R"({"type": "template", "root": {"name": ")" + name + R"("}})";
    }
};

TEST_F(PrefabFolderContent, ReadsTheTemplatesDirectlyInTheFolderInFileNameOrder)
{
    // car_02 is written before car_01, so the expected order has to come from sorting and not from
    // the order of writing.
    Write("Cars/car_02.json", Template("car_02"));
    Write("Cars/car_01.json", Template("car_01"));
    Write("Cars/car_10.json", Template("car_10"));
    Write("Cars/Nested/car_99.json", Template("car_99"));
    Write("Cars/readme.txt", "not a template");

    platform::engine::ApplicationOptions options = scenetest::QuietOptions(data);
    options.contentRoot = content.path();
    platform::engine::Application app(options);

    EXPECT_EQ(app.GetResources().ListTemplates("Cars/"), (Names{"Cars/car_01", "Cars/car_02", "Cars/car_10"}));

    scene::PrefabFolderData folder;
    folder.folderPath = "Cars";
    folder.Refresh();
    EXPECT_EQ(folder.prefabsPrefix, "car_");
    EXPECT_EQ(folder.prefabNames, (Names{"01", "02", "10"}));

    platform::engine::LogCapture log;
    EXPECT_TRUE(app.GetResources().ListTemplates("../outside").empty());
    EXPECT_TRUE(app.GetResources().ListTemplates("Missing").empty());
}

} // namespace

#pragma once

// A headless application over a content folder of the test's own, so views can load visuals from
// templates written for the case.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "game/FireTypes.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "tests/scene/scene_Support.h"

namespace viewstest {

class ViewsApp : public ::testing::Test {
protected:
    scenetest::TempFolder content;
    scenetest::TempFolder data;
    platform::engine::LogCapture log;
    std::unique_ptr<platform::engine::Application> app;

    // Writes `<content>/<path>`.
    void Write(const std::string& path, const std::string& text)
    {
        const std::filesystem::path file = std::filesystem::path(content.path()) / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    // A resources template: a root with components and children given as JSON text.
    void Template(const std::string& path, const std::string& rootName, const std::string& components = "[]",
                  const std::string& children = "[]")
    {
        Write("resources/" + path + ".json", R"({"type": "template", "root": {"name": ")" + rootName +
                                                 R"(", "components": )" + components + R"(, "children": )" +
                                                 children + "}}");
    }
    // Called by the test once its files are written.
    void Start()
    {
        platform::engine::ApplicationOptions options = scenetest::QuietOptions(data);
        options.contentRoot = content.path();
        app = std::make_unique<platform::engine::Application>(options);
        fire::RegisterAllTypes(app->Types());
        app->Step(1.0f / 60.0f);
    }
    void TearDown() override
    {
        if (app && !app->HasQuit()) app->Quit();
        app.reset();
    }
    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) app->Step(1.0f / 60.0f);
    }
};

} // namespace viewstest

/*
 * Gives scene tests a temporary data folder, quiet application options and a fixture that runs an
 * application frame by frame. The fixture declares its folder before the application, so the
 * folder is deleted after it. Jobs run sequentially and the seed is fixed, unless a caller changes
 * the options.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/FireTypes.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/SceneManager.h"
#include "platform/pathfinding/PathfindingSystem.h"

namespace scenetest {

class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "scene_test_XXXXXX").string();
        // mkdtemp writes the real name over the X's in the string's own buffer. If it fails, the
        // path stays empty.
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

inline platform::engine::ApplicationOptions QuietOptions(const TempFolder& data, bool sequential = true, int workers = 2)
{
    platform::engine::ApplicationOptions o;
    o.contentRoot = FIRE_CONTENT_DIR;
    o.dataFolder = data.path();
    o.seed = 3;
    o.consoleLog = false;
    o.sequentialJobs = sequential;
    o.workers = workers;
    return o;
}

// A headless application with every type registered and a path-finding object of its own.
class SceneApp : public ::testing::Test {
protected:
    TempFolder data;
    platform::engine::LogCapture log;
    std::unique_ptr<platform::engine::Application> app;
    platform::pathfinding::PathfindingSystem* pathfinding = nullptr;

    void SetUp() override
    {
        app = std::make_unique<platform::engine::Application>(QuietOptions(data));
        fire::RegisterAllTypes(app->Types());
        pathfinding = platform::engine::GameObject::Create("Pathfinding")
                          ->AddComponent<platform::pathfinding::PathfindingSystem>();
        app->Step(1.0f / 60.0f);
    }
    void TearDown() override
    {
        // A test may have quit the application itself, so it is asked to quit only if it has not,
        // and then released.
        if (app && !app->HasQuit()) app->Quit();
        app.reset();
    }
    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) app->Step(1.0f / 60.0f);
    }
};

} // namespace scenetest

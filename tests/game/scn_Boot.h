#pragma once

// The real game, booted in this process against the built-in local server with the real content,
// on a data folder of the test's own.

#include "game/FireTypes.h"
#include "game/GameSystem.h"
#include "kernel/GameSettings.h"
#include "platform/di/Container.h"
#include "platform/di/Contexts.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TypeRegistry.h"
#include "server/calls/BuiltinServer.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace scntest {

class BootedGame {
public:
    explicit BootedGame(const std::filesystem::path& dataFolder,
                        std::function<std::int32_t(std::int32_t)> gachaRandom = {},
                        std::optional<bool> developmentBuild = std::nullopt, bool tutorials = false)
        : BootedGame(dataFolder, FIRE_CONTENT_DIR, std::move(gachaRandom), developmentBuild, tutorials)
    {
    }
    // `contentRoot` serves both the game and its server (a fixture root may change the server's game data).
    // `gachaRandom` scripts the server's pack draws; empty leaves its seeded engine. `developmentBuild` runs
    // the game as a development run (or a release one) whatever the build's own flag says. Without
    // `tutorials` no game tutorial starts (the game settings' switch), so a test taps the screens freely.
    BootedGame(const std::filesystem::path& dataFolder, const std::string& contentRoot,
               std::function<std::int32_t(std::int32_t)> gachaRandom = {},
               std::optional<bool> developmentBuild = std::nullopt, bool tutorials = false)
    {
        platform::engine::ApplicationOptions options;
        options.contentRoot = contentRoot;
        options.dataFolder = dataFolder.string();
        options.consoleLog = false;
        options.seed = 7;
        if (developmentBuild) options.developmentBuild = *developmentBuild;
        app = std::make_unique<platform::engine::Application>(options);
        fire::RegisterAllTypes(app->Types());
        server = std::make_unique<server::BuiltinServer>(server::StartBuiltinServerIfConfigured(
            contentRoot, app->Facts().persistentDataPath, app->Facts().developmentBuild, {}, std::move(gachaRandom)));
        platform::di::Contexts::Current().EnsureProjectContext();
        // The kernel binds the cached settings asset, so the switch set here is the one the game reads.
        if (auto settings = app->GetResources().Load<kernel::GameSettings>("settings/GameSettings"))
            settings->TUTORIAL_DISABLED = !tutorials;
        app->Scenes().LoadScene("Boot");
    }
    ~BootedGame()
    {
        if (app && !app->HasQuit()) app->Quit();
        app.reset();
        server.reset();
    }

    // The game scene's container once it is built, else none.
    std::shared_ptr<platform::di::Container> GameContainer() const
    {
        platform::engine::Scene scene = app->Scenes().GetSceneByName("Ravi - Vezo");
        if (!scene.IsValid()) return nullptr;
        auto c = platform::di::Contexts::Current().SceneContainer(scene);
        return c && c->IsBuilt() ? c : nullptr;
    }
    bool IsPlaying() const
    {
        auto c = GameContainer();
        auto system = c ? c->TryResolve<game::GameSystem>() : nullptr;
        return system && system->IsPlaying();
    }
    // Steps frames of 1/60 s until the game plays or `maxSeconds` of game time have passed. The login's
    // replies come over real loopback HTTP, so the frames also wait a little for them in real time: on a
    // loaded machine bare frames would use up the game time before the server answers.
    bool StepUntilPlaying(float maxSeconds = 60.0f)
    {
        for (int i = 0; i < static_cast<int>(maxSeconds * 60) && !IsPlaying(); ++i) {
            app->Step(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return IsPlaying();
    }

    std::unique_ptr<platform::engine::Application> app;
    std::unique_ptr<server::BuiltinServer> server;
};

} // namespace scntest

#pragma once

// The booted game for one benchmark: the real boot against the built-in local server and the real
// content on a data folder of its own, until the game scene plays. Quit and its folder removed at the end.

#include "game/FireTypes.h"
#include "game/GameSystem.h"
#include "kernel/KernelSettings.h"
#include "platform/di/Container.h"
#include "platform/di/Contexts.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TypeRegistry.h"
#include "server/calls/BuiltinServer.h"
#include "server/calls/IWebCallEngine.h"
#include "server/calls/WebCallJsonEngine.h"
#include "ui/FireUISystem.h"

#include <chrono>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <thread>

#include <unistd.h>

namespace bench {

// Steps the game, with short real sleeps, until its server calls have all been answered and handled:
// the set-up's calls (the boot's, a screen's) come back over real loopback HTTP, and frames stepped without
// real time passing would leave their replies to land inside the measured frames. True once no call is
// pending; false when some still are after `limit`.
inline bool SettleCalls(platform::engine::Application& app, platform::di::Container* container, float frame,
                        std::chrono::milliseconds limit = std::chrono::seconds(10))
{
    auto engine = container ? container->TryResolve<server::IWebCallEngine>() : nullptr;
    auto* calls = dynamic_cast<server::WebCallJsonEngine*>(engine.get());
    if (!calls) return true;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (calls->HasPendingCalls()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        app.Step(frame);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

class BootedGame {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit BootedGame(const std::string& folderName)
        : folder(std::filesystem::temp_directory_path() / (folderName + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(folder);
        platform::engine::ApplicationOptions options;
        options.contentRoot = FIRE_CONTENT_DIR;
        options.dataFolder = folder.string();
        options.consoleLog = false;
        app = std::make_unique<platform::engine::Application>(options);
        fire::RegisterAllTypes(app->Types());
        server = std::make_unique<server::BuiltinServer>(server::StartBuiltinServerIfConfigured(
            FIRE_CONTENT_DIR, app->Facts().persistentDataPath, app->Facts().developmentBuild));
        platform::di::Contexts::Current().EnsureProjectContext();
        app->Scenes().LoadScene("Boot");
        // The login's replies come over real loopback HTTP, so the boot frames wait for them.
        for (int i = 0; i < 60 * 60 && !Playing(); ++i) {
            app->Step(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (!Playing()) return;
        // Nobody touches the screen here; the game must not idle out into the login.
        if (auto settings = Container()->TryResolve<kernel::KernelSettings>())
            settings->maxInactivityDuration = std::numeric_limits<float>::infinity();
        ui = Container()->TryResolve<ui::FireUISystem>();
        Settle();
    }
    ~BootedGame()
    {
        ui.reset();
        app->Quit();
        app.reset();
        server.reset();
        std::filesystem::remove_all(folder);
    }
    BootedGame(const BootedGame&) = delete;
    BootedGame& operator=(const BootedGame&) = delete;

    std::shared_ptr<platform::di::Container> Container() const
    {
        platform::engine::Scene scene = app->Scenes().GetSceneByName("Ravi - Vezo");
        if (!scene.IsValid()) return nullptr;
        auto c = platform::di::Contexts::Current().SceneContainer(scene);
        return c && c->IsBuilt() ? c : nullptr;
    }
    bool Playing() const
    {
        auto c = Container();
        auto system = c ? c->TryResolve<game::GameSystem>() : nullptr;
        return system && system->IsPlaying();
    }
    // After each set-up step that may call the server, and before measuring (see SettleCalls).
    bool Settle() const
    {
        auto c = Container();
        return SettleCalls(*app, c.get(), kFrame);
    }

    std::filesystem::path folder;
    std::unique_ptr<platform::engine::Application> app;
    std::unique_ptr<server::BuiltinServer> server;
    std::shared_ptr<ui::FireUISystem> ui;
};

} // namespace bench

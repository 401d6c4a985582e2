#pragma once
// The real game booted against the built-in server on a fresh data folder, with the interface flow in
// reach: what the interface scenarios share.
#include "game/GameSystem.h"
#include "platform/fsm/StateMachine.h"
#include "platform/ui/UiDriver.h"
#include "platform/ui/UiDump.h"
#include "tests/game/scn_Boot.h"
#include "tests/ui/game_Support.h"
#include "ui/FireUISystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace scntest {

// The lines of one canvas's block: from its "canvas <name> " line to the next canvas.
inline std::string Block(const std::string& dump, const std::string& name)
{
    const size_t start = dump.find("canvas " + name + " ");
    if (start == std::string::npos) return {};
    const size_t end = dump.find("\ncanvas ", start);
    return dump.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

class InterfaceScenario : public ::testing::Test {
protected:
    // `name` keeps the data folders of scenarios that run at once apart.
    explicit InterfaceScenario(const std::string& name)
        : folder(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid())))
    {
    }

    void SetUp() override
    {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Boot("Main");
    }
    void TearDown() override
    {
        Quit();
        std::filesystem::remove_all(folder);
    }

    // Boots the game on the test's data folder and steps until the interface flow is in `state`.
    void Boot(const std::string& state)
    {
        game = std::make_unique<BootedGame>(folder, std::function<std::int32_t(std::int32_t)>{}, std::nullopt, tutorials);
        ASSERT_TRUE(game->StepUntilPlaying());
        c = game->GameContainer();
        ui = c->Resolve<ui::FireUISystem>();
        c->Resolve<game::GameSystem>()->SetFlows(&gameFlow, nullptr);
        driver = std::make_unique<platform::ui::UiDriver>(*game->app);
        for (int i = 0; i < 600 && FlowState() != state; ++i) game->app->Step(1.0f / 60.0f);
    }
    // Quits the running game, which saves it.
    void Quit()
    {
        driver.reset();
        ui.reset();
        c.reset();
        game.reset();
    }
    std::string FlowState() const
    {
        auto* host = ui ? ui->uiFlow.get() : nullptr;
        return host && host->Machine() ? host->Machine()->ActiveStateName() : std::string();
    }

    std::filesystem::path folder;
    // The game's tutorials start only in the scenarios that play them.
    bool tutorials = false;
    std::unique_ptr<BootedGame> game;
    std::shared_ptr<platform::di::Container> c;
    std::shared_ptr<ui::FireUISystem> ui;
    gameuitest::RecordingFlow gameFlow;
    std::unique_ptr<platform::ui::UiDriver> driver;
};

} // namespace scntest

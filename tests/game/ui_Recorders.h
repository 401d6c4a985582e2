#pragma once

#include "platform/engine/GameObject.h"
#include "ui/FireHeader.h"
#include "ui/mainmenu/FireMainMenu.h"
#include "ui/FireUISystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

namespace uirec {

// A top bar that keeps what the game asked of it, for compositions without the scene's interface.
struct RecordingHeader : ui::FireHeader {
    std::vector<std::string> calls;
    void Refresh() override { calls.emplace_back("Refresh"); }
    void RefreshGems() override { calls.emplace_back("RefreshGems"); }
    void ShowMoney(double a) override { calls.push_back(fmt::format("ShowMoney {}", a)); }
    void ShowTech(double a) override { calls.push_back(fmt::format("ShowTech {}", a)); }
    void ShowMoneyOvertime(double a) override { calls.push_back(fmt::format("ShowMoneyOvertime {}", a)); }
    void ShowParts(double a) override { calls.push_back(fmt::format("ShowParts {}", a)); }
    void ShowMoneyPerSecond(double a) override { calls.push_back(fmt::format("ShowMoneyPerSecond {}", a)); }
    void ShowMoneyPerSecondConsumed(double a) override { calls.push_back(fmt::format("ShowMoneyPerSecondConsumed {}", a)); }
    int Count(const std::string& name) const
    {
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) {
            return c == name || c.rfind(name + " ", 0) == 0;
        }));
    }
};

// A main menu that counts the refreshes the game asked for.
struct RecordingMainMenu : ui::FireMainMenu {
    int alertRefreshes = 0;
    int days = 0;
    void RefreshAlerts() override { ++alertRefreshes; }
    void OnGameDayElapsed(int) override { ++days; }
};

// Puts a recording bar and main menu under the interface root, each on an object of its own.
inline RecordingHeader* GiveHeader(ui::FireUISystem& system)
{
    auto* header = platform::engine::GameObject::Create("Header")->AddComponent<RecordingHeader>();
    system._header = header;
    return header;
}

inline RecordingMainMenu* GiveMainMenu(ui::FireUISystem& system)
{
    auto* main = platform::engine::GameObject::Create("MainMenu")->AddComponent<RecordingMainMenu>();
    system._mainMenu = main;
    return main;
}

} // namespace uirec

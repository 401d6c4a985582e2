#pragma once

#include <string>
#include <vector>

namespace ui {

// The top bar. Nothing is drawn headless; each call is kept in `calls` (e.g. "Refresh",
// "ShowMoney 100") so the game's effects on the bar can be read back.
class FireHeader {
public:
    virtual ~FireHeader() = default;
    virtual void Refresh();
    virtual void RefreshGems();
    virtual void ShowMoney(double amount);
    virtual void ShowTech(double amount);
    virtual void ShowMoneyOvertime(double amount);
    // The bar has no parts counter.
    virtual void ShowParts(double amount);
    virtual void ShowMoneyPerSecond(double amount);
    virtual void ShowMoneyPerSecondConsumed(double amount);

    int Count(const std::string& callName) const;

    std::vector<std::string> calls;
    double shownMoney = 0;
    double shownTech = 0;
    double shownMoneyPerSecond = 0;
};

} // namespace ui

#pragma once

#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"

#include <cstddef>
#include <deque>
#include <string>

namespace ui {

// The top bar. Nothing is drawn headless; each call is kept in `calls` (e.g. "Refresh",
// "ShowMoney 100") so the game's effects on the bar can be read back. Only the last MAX_CALLS are
// kept, so a long run does not grow.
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

    // The counters' icons, the targets of the collect effects; none until the interface root finds them.
    platform::engine::Transform* MoneyIcon() const { return moneyIcon.get(); }
    platform::engine::Transform* PartsIcon() const { return partsIcon.get(); }
    platform::engine::Transform* TechIcon() const { return techIcon.get(); }

    // The bar's scene object is active.
    bool IsVisible() const { return visible; }
    // Activates it; its fade-in from 0 to 1 over 0.2 s is not drawn headless.
    void Show()
    {
        visible = true;
        Record("Show");
    }
    void Hide()
    {
        visible = false;
        Record("Hide");
    }
    bool visible = true;

    // Calls among the kept ones.
    int Count(const std::string& callName) const;

    static constexpr std::size_t MAX_CALLS = 256;
    std::deque<std::string> calls;
    platform::engine::Handle<platform::engine::Transform> moneyIcon;
    platform::engine::Handle<platform::engine::Transform> partsIcon;
    platform::engine::Handle<platform::engine::Transform> techIcon;
    double shownMoney = 0;
    double shownTech = 0;
    double shownMoneyPerSecond = 0;

private:
    void Record(std::string call);
};

} // namespace ui

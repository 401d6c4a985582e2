#pragma once

#include <string>

namespace ui {

// A game screen. The hooks do nothing unless a screen overrides them.
class FireMenu {
public:
    virtual ~FireMenu() = default;
    virtual std::string Name() const { return "FireMenu"; }
    virtual bool IsGameScreen() const { return true; }
    // A gems spend that this screen asked for succeeded.
    virtual void OnGemsSpendSuccess() {}
    virtual void OnGameMinuteElapsed(int unifiedTime) { (void)unifiedTime; }
    virtual void OnGameHourElapsed(int unifiedTime) { (void)unifiedTime; }
    virtual void OnGameDayElapsed(int unifiedTime) { (void)unifiedTime; }
};

} // namespace ui

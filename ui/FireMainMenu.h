#pragma once

namespace ui {

// The main screen: only its alert refresh and fire feedback are reached from the game.
class FireMainMenu {
public:
    virtual ~FireMainMenu() = default;
    virtual void RefreshAlerts() { ++alertRefreshes; }
    virtual void ShowFireStartedFeedback() { ++fireFeedbacks; }
    virtual void OnGameDayElapsed(int unifiedTime) { (void)unifiedTime; ++daysSeen; }
    int alertRefreshes = 0;
    int fireFeedbacks = 0;
    int daysSeen = 0;
};

} // namespace ui

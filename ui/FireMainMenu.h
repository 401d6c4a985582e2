#pragma once

namespace ui {

// The main screen: only its alert refresh and fire feedback are reached from the game.
class FireMainMenu {
public:
    virtual ~FireMainMenu() = default;
    virtual void RefreshAlerts() { ++alertRefreshes; }
    virtual void ShowFireStartedFeedback() { ++fireFeedbacks; }
    virtual void CheckIfShowQuestNotification() { ++questNotificationChecks; }
    virtual void OnGameDayElapsed(int unifiedTime) { (void)unifiedTime; ++daysSeen; }
    // Refreshes the quest notification, the alerts and the recommended quest widget.
    virtual void Refresh()
    {
        ++refreshes;
        RefreshAlerts();
    }
    bool IsVisible() const { return visible; }
    void Show() { visible = true; }
    void Hide() { visible = false; }
    void GainFocus() { focused = true; }
    void LoseFocus() { focused = false; }
    bool visible = true;
    bool focused = true;
    int refreshes = 0;
    int alertRefreshes = 0;
    int fireFeedbacks = 0;
    int questNotificationChecks = 0;
    int daysSeen = 0;
};

} // namespace ui

#pragma once

namespace meta {
class TimedBonusController;
}

namespace ui {

// The main screen's running-bonus widgets: headless they count what they were asked to show.
class TimedBonusWidgetsPanel {
public:
    void Show(meta::TimedBonusController&) { ++shows; }
    int shows = 0;
};

// The main screen: only its alert refresh and fire feedback are reached from the game.
class FireMainMenu {
public:
    virtual ~FireMainMenu() = default;
    virtual void RefreshAlerts() { ++alertRefreshes; }
    virtual void ShowFireStartedFeedback() { ++fireFeedbacks; }
    virtual void OnGameDayElapsed(int unifiedTime) { (void)unifiedTime; ++daysSeen; }
    // Refreshes the quest notification, the alerts and the recommended quest widget.
    virtual void Refresh()
    {
        ++refreshes;
        RefreshAlerts();
    }
    TimedBonusWidgetsPanel& TimedBonusWidgets() { return timedBonusWidgets; }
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
    int daysSeen = 0;
    TimedBonusWidgetsPanel timedBonusWidgets;
};

} // namespace ui

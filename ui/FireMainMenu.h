#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "ui/FireMenu.h"
#include "ui/framework/ButtonBase.h"

#include <vector>

namespace meta {
class TimedBonusController;
}

namespace ui {

class IAlert;

// The main screen's running-bonus widgets; the main screen's own work draws them, until then they count
// what they were asked to show.
class TimedBonusWidgetsPanel {
public:
    void Show(meta::TimedBonusController&) { ++shows; }
    int shows = 0;
};

// The screen over the city while the player plays: the feature buttons, each sending its event to the
// interface flow (whose graph opens the screen), and the badges counting what can be bought now. It is
// the stack's main menu: never stacked, shown and hidden apart, and it keeps its focus under stacked
// menus.
class FireMainMenu : public FireMenu {
public:
    FireMainMenu() = default;
    FireMainMenu(const FireMainMenu& other)
        : FireMenu(other),
          _mainStationButton(other._mainStationButton),
          _shopButton(other._shopButton),
          _labButton(other._labButton),
          _workshopButton(other._workshopButton),
          _cardsButton(other._cardsButton),
          _videoProfitsButton(other._videoProfitsButton),
          _prestigeButton(other._prestigeButton),
          _questsButton(other._questsButton),
          _gameServiceButton(other._gameServiceButton),
          _settingsButton(other._settingsButton)
    {
    }

    // The badges are recomputed once, at the end of the next tick, however many times this is called
    // in a frame: amounts are added many times a frame while income flows.
    virtual void RefreshAlerts() { _alertsDirty = true; }
    // Recomputes the badges now.
    virtual void Refresh();
    virtual void ShowFireStartedFeedback() { ++_fireFeedbacks; }
    // The quest notification belongs to the main screen's own work; until then the call is only counted.
    virtual void CheckIfShowQuestNotification() { ++_questNotificationChecks; }
    void OnGameDayElapsed(int unifiedTime) override;

    int FireFeedbacks() const { return _fireFeedbacks; }
    TimedBonusWidgetsPanel& TimedBonusWidgets() { return _timedBonusWidgets; }
    int QuestNotificationChecks() const { return _questNotificationChecks; }
    int AlertRecomputations() const { return _alertRecomputations; }
    const std::vector<IAlert*>& Alerts() const { return _alerts; }

    static void JsonFields(platform::json::FieldList<FireMainMenu>& f)
    {
        f.Base<FireMenu>();
        f.Field("_mainStationButton", &FireMainMenu::_mainStationButton);
        f.Field("_shopButton", &FireMainMenu::_shopButton);
        f.Field("_labButton", &FireMainMenu::_labButton);
        f.Field("_workshopButton", &FireMainMenu::_workshopButton);
        f.Field("_cardsButton", &FireMainMenu::_cardsButton);
        f.Field("_videoProfitsButton", &FireMainMenu::_videoProfitsButton);
        f.Field("_prestigeButton", &FireMainMenu::_prestigeButton);
        f.Field("_questsButton", &FireMainMenu::_questsButton);
        f.Field("_gameServiceButton", &FireMainMenu::_gameServiceButton);
        f.Field("_settingsButton", &FireMainMenu::_settingsButton);
    }

    platform::engine::Handle<ButtonBase> _mainStationButton;
    platform::engine::Handle<ButtonBase> _shopButton;
    platform::engine::Handle<ButtonBase> _labButton;
    platform::engine::Handle<ButtonBase> _workshopButton;
    platform::engine::Handle<ButtonBase> _cardsButton;
    platform::engine::Handle<ButtonBase> _videoProfitsButton;
    platform::engine::Handle<ButtonBase> _prestigeButton;
    platform::engine::Handle<ButtonBase> _questsButton;
    platform::engine::Handle<ButtonBase> _gameServiceButton;
    platform::engine::Handle<ButtonBase> _settingsButton;

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void TickInternal(float deltaTime) override;
    void GainFocusInternal() override;
    platform::tween::Sequence ShowInternal() override;
    platform::tween::Sequence HideInternal() override;

private:
    struct Binding {
        platform::engine::Handle<ButtonBase> button;
        const char* event = nullptr;
        platform::engine::Event<>::Id id = 0;
    };
    std::vector<Binding> Buttons() const;
    void RecomputeAlerts();

    std::vector<IAlert*> _alerts;
    std::vector<Binding> _bindings;
    bool _alertsDirty = false;
    bool _isInitialized = false;
    int _fireFeedbacks = 0;
    int _questNotificationChecks = 0;
    int _alertRecomputations = 0;
    TimedBonusWidgetsPanel _timedBonusWidgets;
};

} // namespace ui

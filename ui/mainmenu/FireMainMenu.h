#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/tween/Sequence.h"
#include "ui/FireMenu.h"
#include "ui/framework/ButtonBase.h"
#include "ui/mainmenu/FirestationButtonWidget.h"
#include "ui/mainmenu/TimedBonusWidget.h"
#include "ui/quests/QuestCompletedWidget.h"
#include "ui/quests/RecommendedQuestWidget.h"
#include "ui/videoprofits/VideoProfitsButtonWidget.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game::currencies {
class ICurrenciesService;
}
namespace game {
class IPrestigeService;
}
namespace meta {
class FireQuestSystem;
}
namespace platform::sdk {
class AndroidGameService;
}
namespace server {
class IAuthenticationSystem;
}

namespace ui {

class IAlert;

// The screen over the city while the player plays: the feature buttons, each sending its event to the
// interface flow (whose graph opens the screen), the badges counting what can be bought now, the
// number of the station nearest the camera, the timed-bonus countdowns, the fire warning and the game
// service's button. It is the stack's main menu: never stacked, shown and hidden apart, and it keeps
// its focus under stacked menus.
class FireMainMenu : public FireMenu {
public:
    static constexpr const char* FIRE_STARTED_SOUND = "fire_started_alarm";
    // Prestige is offered from half the next level's requirement, or once any tech was ever earned.
    static constexpr double PRESTIGE_PROGRESS_TO_SHOW = 0.5;

    FireMainMenu() = default;
    FireMainMenu(const FireMainMenu& other)
        : FireMenu(other),
          _mainStationButton(other._mainStationButton),
          _shopButton(other._shopButton),
          _labButton(other._labButton),
          _workshopButton(other._workshopButton),
          _cardsButton(other._cardsButton),
          _questsButton(other._questsButton),
          _gameServiceButton(other._gameServiceButton),
          _settingsButton(other._settingsButton),
          _gameServiceIcon(other._gameServiceIcon),
          _gameServiceConnectedMaterial(other._gameServiceConnectedMaterial),
          _gameServiceDisconnectedMaterial(other._gameServiceDisconnectedMaterial),
          _questCompletedWidget(other._questCompletedWidget),
          _recommendedQuestWidget(other._recommendedQuestWidget),
          _fireFeedback(other._fireFeedback),
          _mainStationButtonWidget(other._mainStationButtonWidget),
          _mapButton(other._mapButton),
          _videoProfitsButton(other._videoProfitsButton),
          _timedBonusWidgetsController(other._timedBonusWidgetsController),
          _prestigeButton(other._prestigeButton)
    {
    }

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    void InjectMainMenu(std::shared_ptr<server::IAuthenticationSystem> authentication,
                        std::shared_ptr<meta::FireQuestSystem> quests,
                        std::shared_ptr<game::currencies::ICurrenciesService> currencies,
                        std::shared_ptr<game::IPrestigeService> prestige);

    // The badges (and the station number) are recomputed once, at the end of the next tick, however
    // many times this is called in a frame: amounts are added many times a frame while income flows.
    virtual void RefreshAlerts() { _alertsDirty = true; }
    // The quest notice, the badges now, and the recommended quest.
    virtual void Refresh();
    virtual void ShowFireStartedFeedback();
    virtual void CheckIfShowQuestNotification();
    void OnGameDayElapsed(int unifiedTime) override;

    TimedBonusWidgetsController* TimedBonusWidgets() const { return _timedBonusWidgetsController.get(); }
    int AlertRecomputations() const { return _alertRecomputations; }
    const std::vector<IAlert*>& Alerts() const { return _alerts; }
    bool IsMainMenuInitialized() const { return _isInitialized; }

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
        f.Field("_gameServiceIcon", &FireMainMenu::_gameServiceIcon);
        f.Field("_gameServiceConnectedMaterial", &FireMainMenu::_gameServiceConnectedMaterial);
        f.Field("_gameServiceDisconnectedMaterial", &FireMainMenu::_gameServiceDisconnectedMaterial);
        f.Field("_questCompletedWidget", &FireMainMenu::_questCompletedWidget);
        f.Field("_timedBonusWidgetsController", &FireMainMenu::_timedBonusWidgetsController);
        f.Field("_recommendedQuestWidget", &FireMainMenu::_recommendedQuestWidget);
        f.Field("_fireFeedback", &FireMainMenu::_fireFeedback);
        f.Field("_mainStationButtonWidget", &FireMainMenu::_mainStationButtonWidget);
        f.Field("_mapButton", &FireMainMenu::_mapButton);
    }

    platform::engine::Handle<ButtonBase> _mainStationButton;
    platform::engine::Handle<ButtonBase> _shopButton;
    platform::engine::Handle<ButtonBase> _labButton;
    platform::engine::Handle<ButtonBase> _workshopButton;
    platform::engine::Handle<ButtonBase> _cardsButton;
    platform::engine::Handle<ButtonBase> _questsButton;
    platform::engine::Handle<ButtonBase> _gameServiceButton;
    platform::engine::Handle<ButtonBase> _settingsButton;
    platform::engine::Handle<platform::ui::Image> _gameServiceIcon;
    std::string _gameServiceConnectedMaterial;
    std::string _gameServiceDisconnectedMaterial;
    platform::engine::Handle<QuestCompletedWidget> _questCompletedWidget;
    platform::engine::Handle<RecommendedQuestWidget> _recommendedQuestWidget;
    platform::engine::Handle<platform::ui::CanvasGroup> _fireFeedback;
    platform::engine::Handle<FirestationButtonWidget> _mainStationButtonWidget;
    // Opens the districts screen; the districts badge sits on it.
    platform::engine::Handle<ButtonBase> _mapButton;
    // Read by every frame's tick, so they sit together and next to the private state that tick reads.
    platform::engine::Handle<VideoProfitsButtonWidget> _videoProfitsButton;
    platform::engine::Handle<TimedBonusWidgetsController> _timedBonusWidgetsController;
    platform::engine::Handle<ButtonBase> _prestigeButton;

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void TickInternal(float deltaTime) override;
    void PreShow() override;
    void GainFocusInternal() override;
    platform::tween::Sequence ShowInternal() override;
    platform::tween::Sequence HideInternal() override;

    void OnGameServiceButtonClicked();
    // The game service the sign-in uses, so a test that substitutes one object sees both.
    platform::sdk::AndroidGameService* GameService() const;

private:
    struct Binding {
        platform::engine::Handle<ButtonBase> button;
        const char* event = nullptr;
        platform::engine::Event<>::Id id = 0;
    };
    std::vector<Binding> Buttons() const;
    // The same into `out`, whose storage is kept: the menu subscribes again at every show.
    void FillButtons(std::vector<Binding>& out) const;
    std::vector<ButtonBase*> AllButtons() const;
    void RecomputeAlerts();
    void CheckPrestigeAndLabButtons();
    void CheckRecommendedQuest();
    void ShowAchievements();
    void RefreshGameServiceStatus();
    double PrestigeThreshold();

    // The tick's own state first, beside the handles it reads.
    bool _alertsDirty = false;
    bool _isInitialized = false;
    // The prestige button's object, good while the deletion epoch and the button's handle it was found
    // from are unchanged (a component keeps its object for life). A copy finds its own.
    struct PrestigeFound {
        std::uint64_t epoch = ~std::uint64_t{0};
        std::uint64_t button = 0;
        platform::engine::GameObject* object = nullptr;
        PrestigeFound() = default;
        PrestigeFound(const PrestigeFound&) {}
        PrestigeFound& operator=(const PrestigeFound&) { return *this = PrestigeFound(); }
        PrestigeFound& operator=(PrestigeFound&&) = default;
    };
    PrestigeFound _prestigeFound;
    std::shared_ptr<game::currencies::ICurrenciesService> _currenciesService;
    std::shared_ptr<game::IPrestigeService> _prestigeService;
    std::shared_ptr<server::IAuthenticationSystem> _authenticationSystem;
    std::shared_ptr<meta::FireQuestSystem> _fireQuestSystem;

    std::vector<IAlert*> _alerts;
    std::vector<Binding> _bindings;
    platform::engine::Event<>::Id _gameServiceClick = 0;
    int _alertRecomputations = 0;
    // The requirement of the next prestige level, asked of the service once per level: the check runs
    // every frame and the lookup builds ids.
    int _thresholdLevel = -1;
    double _threshold = 0.0;
};

} // namespace ui

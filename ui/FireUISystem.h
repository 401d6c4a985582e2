#pragma once

#include "kernel/fsm/Fsm.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/ui/RectTransform.h"
#include "ui/FireHeader.h"
#include "ui/vip/SmallVipWidgetsController.h"
#include "ui/framework/UISystem.h"
#include "ui/prestige/PrestigeLoadingScreen.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {
class GameSystem;
}
namespace kernel {
class IFsm;
}
namespace meta {
class IGameplayEventsListener;
class FireVipController;
} // namespace meta
namespace platform::engine {
class AudioClip;
}

namespace ui {

class FireMainMenu;
class FireMenu;
class MenuControllerBase;
class FireStationMenuController;
class WorkshopMenuController;
class LaboratoryMenuController;
class PrestigeMenuController;
class SettingsMenuController;
class DistrictsMenuController;
class QuestsMenuController;
class VideoProfitsMenuController;
class WelcomeBackMenuController;
class VipMenuController;
class SquareMenuController;
class GachaPrizesMenuController;
class CardsCollectionMenuController;
class ShopMenuController;
class DisasterCinematicMenuController;
class DistrictCinematicMenuController;
class BinaryChoicePopupController;
class ErrorPopupController;
class LoadingPopupController;
class SpinInfoPopupController;
class MessagePopupController;

// The game scene's interface root: the menu stack with what every game screen shares. It holds the
// interface flow (whose graph opens and closes the screens from named events), the top bar, the VIP bar,
// the prestige loading screen, the backdrop behind the menus, the menu sounds and one controller per
// game menu and popup. It tells the game flow and the gameplay-event relay when menus open and close,
// and passes the game clock on to the screens.
class FireUISystem : public UISystem {
public:
    using Interfaces = platform::di::TypeList<>;

    FireUISystem();
    FireUISystem(const FireUISystem& other);
    ~FireUISystem() override;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    // The main menu when it is a FireMainMenu.
    FireMainMenu* MainMenu() const;
    FireHeader* Header() const { return _header.get(); }
    // Bottom first.
    std::vector<Menu*> MenusStackList() const { return UISystem::MenusStack(); }
    Menu* CurrentMenuInStack() const;
    Menu* NextMenuInStack() const;
    // The whole interface's object.
    platform::engine::GameObject* Container() const { return gameObject(); }
    // Where effects and pooled interface views are placed: this object, or the scene's "UI" root for the
    // modules initialised before the interface is.
    platform::engine::GameObject* UiContainer() const;

    // The interface flow: the scene's machine host, or a machine a caller set instead. None when the
    // graph could not be loaded; events sent then are dropped.
    kernel::IFsm* UiFlow() const;
    void SetFlow(kernel::IFsm* flow)
    {
        _flowOverride = flow;
        _ticked = {};
    }

    void OnGameDayElapsed(int unifiedTime);
    void OnGameHourElapsed(int unifiedTime);
    void OnGameMinuteElapsed(int unifiedTime);
    void ShowVipWidget(meta::FireVipController* vip);

    // Each pass over the controllers, in the initialisation order; none is left out (a missing one is
    // logged once and skipped).
    std::vector<MenuControllerBase*> Controllers() const;

    static void JsonFields(platform::json::FieldList<FireUISystem>& f)
    {
        f.Base<UISystem>();
        f.Field("uiFlow", &FireUISystem::uiFlow);
        f.Field("_header", &FireUISystem::_header);
        f.Field("_vipBar", &FireUISystem::_vipBar);
        f.Field("prestigeLoadingScreen", &FireUISystem::prestigeLoadingScreen);
        f.Field("menusBackground", &FireUISystem::menusBackground);
        f.Field("_audioSource", &FireUISystem::_audioSource);
        f.Field("_menuOpenSound", &FireUISystem::_menuOpenSound);
        f.Field("_menuCloseSound", &FireUISystem::_menuCloseSound);
    }

    platform::engine::Handle<kernel::Fsm> uiFlow;
    std::shared_ptr<game::GameSystem> _gameSystem;
    std::shared_ptr<FireStationMenuController> fireStationMenuController;
    std::shared_ptr<WorkshopMenuController> workshopMenuController;
    std::shared_ptr<LaboratoryMenuController> laboratoryMenuController;
    std::shared_ptr<PrestigeMenuController> prestigeMenuController;
    std::shared_ptr<SettingsMenuController> settingsMenuControler;
    std::shared_ptr<DistrictsMenuController> districtsMenuController;
    std::shared_ptr<QuestsMenuController> questsMenuController;
    std::shared_ptr<VideoProfitsMenuController> videoProfitsMenuController;
    std::shared_ptr<WelcomeBackMenuController> welcomeBackMenuController;
    std::shared_ptr<VipMenuController> vipMenuController;
    std::shared_ptr<SquareMenuController> squareMenuController;
    std::shared_ptr<GachaPrizesMenuController> gachaPrizesMenuController;
    std::shared_ptr<CardsCollectionMenuController> cardsCollectionMenuController;
    std::shared_ptr<ShopMenuController> shopMenuController;
    std::shared_ptr<DisasterCinematicMenuController> disasterCinematicMenuController;
    std::shared_ptr<DistrictCinematicMenuController> districtCinematicMenuController;
    std::shared_ptr<BinaryChoicePopupController> binaryChoicePopupController;
    std::shared_ptr<ErrorPopupController> errorPopupController;
    std::shared_ptr<LoadingPopupController> loadingPopupController;
    std::shared_ptr<SpinInfoPopupController> spinInfoPopupController;
    std::shared_ptr<MessagePopupController> messagePopupController;
    std::shared_ptr<meta::IGameplayEventsListener> _gameplayEventsListener;
    platform::engine::Handle<FireHeader> _header;
    platform::engine::Handle<SmallVipWidgetsController> _vipBar;
    platform::engine::Handle<PrestigeLoadingScreen> prestigeLoadingScreen;
    platform::engine::Handle<platform::ui::RectTransform> menusBackground;
    platform::engine::Handle<platform::engine::AudioSource> _audioSource;
    std::string _menuOpenSound;
    std::string _menuCloseSound;

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void TickInternal(float deltaTime) override;
    void OnMenuShowStarted(Menu& menu) override;
    void OnMenuShowFinished(Menu& menu) override;
    void OnMenuHideStarted(Menu& menu) override;
    void OnMenuHideFinished(Menu& menu) override;
    void ShowCloseGamePopup() override;
    void AdjustForNotch() override;

private:
    void MakeOwnControllers();
    // Shown or showing: the change of scene it covers owns it until its hide has ended.
    static bool LoadingScreenInUse(const LoadingScreen& screen);
    void SendToGameFlow(const char* eventName) const;
    void PlayClip(const std::string& path, std::shared_ptr<platform::engine::AudioClip>& cache);
    FireMenu* TopFireMenu() const;
    // The controllers of the screens (before the VIP bar), of the overlays, and of the popups.
    std::vector<MenuControllerBase*> ScreenControllers() const;
    std::vector<MenuControllerBase*> OverlayControllers() const;
    std::vector<MenuControllerBase*> PopupControllers() const;
    std::vector<MenuControllerBase*> Present(std::initializer_list<std::pair<const char*, MenuControllerBase*>> list) const;

    kernel::IFsm* _flowOverride = nullptr;
    bool _flowReady = false;
    // The bar and the flow the tick found, good while the deletion epoch and both handles are unchanged
    // (the flow's override and readiness forget it where they are set). A copy finds its own.
    struct Ticked {
        std::uint64_t epoch = ~std::uint64_t{0};
        std::uint64_t header = 0;
        std::uint64_t flowHost = 0;
        FireHeader* bar = nullptr;
        kernel::IFsm* flow = nullptr;
        Ticked() = default;
        Ticked(const Ticked&) {}
        Ticked& operator=(const Ticked&) { return *this = Ticked(); }
        Ticked& operator=(Ticked&&) = default;
    };
    void FindTicked();
    Ticked _ticked;
    std::shared_ptr<platform::engine::AudioClip> _openClip;
    std::shared_ptr<platform::engine::AudioClip> _closeClip;
    // A missing controller is logged once, whatever the number of passes.
    mutable std::vector<std::string> _missingLogged;
};

} // namespace ui

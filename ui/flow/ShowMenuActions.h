#pragma once

#include "platform/fsm/FsmParam.h"
#include "platform/tween/Sequence.h"
#include "ui/flow/ShowMenuBaseAction.h"

#include <memory>

namespace ui {

class CardsCollectionMenuController;
class DisasterCinematicMenuController;
class DistrictCinematicMenuController;
class BinaryChoicePopupController;
class FireStationMenuController;
class GachaPrizesMenuController;
class LaboratoryMenuController;
class DistrictsMenuController;
class PrestigeMenuController;
class QuestsMenuController;
class SettingsMenuController;
class ShopMenuController;
class SquareMenuController;
class VideoProfitsMenuController;
class WelcomeBackMenuController;
class WorkshopMenuController;

// Shows and hides the menu of one controller, found in the scene's container where the interface
// installer binds it. `controllerName` names it in the log when it is missing.
template <class Controller>
class ShowControllerMenu : public ShowMenuBaseAction {
public:
    explicit ShowControllerMenu(const char* controllerName) : _controllerName(controllerName) {}
    void Inject(platform::di::Container& container) override;

protected:
    platform::tween::Sequence ShowMenu() override;
    platform::tween::Sequence HideMenu() override;
    // The controller, when it has a menu; else logged and none.
    Controller* Ready() const;

    std::shared_ptr<Controller> _controller;

private:
    const char* _controllerName;
};

class ShowCardsMenu final : public ShowControllerMenu<CardsCollectionMenuController> {
public:
    ShowCardsMenu() : ShowControllerMenu("cards collection menu controller") {}
};

// The disaster overlay covers the whole city: the main menu goes before it shows and comes back only
// once it has hidden.
class ShowDisasterCinematicMenu final : public ShowControllerMenu<DisasterCinematicMenuController> {
public:
    ShowDisasterCinematicMenu() : ShowControllerMenu("disaster cinematic menu controller") {}

protected:
    platform::tween::Sequence ShowMenu() override;
    platform::tween::Sequence HideMenu() override;
};

// The district overlay goes through its controller's own show and hide, which time the cinematic.
class ShowDistrictCinematicMenu final : public ShowControllerMenu<DistrictCinematicMenuController> {
public:
    ShowDistrictCinematicMenu() : ShowControllerMenu("district cinematic menu controller") {}

protected:
    platform::tween::Sequence ShowMenu() override;
    platform::tween::Sequence HideMenu() override;
};

// The quit confirmation: the player's answer reaches this action's machine as "YES" or "NO" once the
// popup has hidden, whether or not the action has finished by then.
class ShowExitGamePopup final : public ShowControllerMenu<BinaryChoicePopupController> {
public:
    static constexpr const char* MESSAGE_KEY = "UI_QUIT_DESC";
    static constexpr const char* MESSAGE_SHEET = "UI";

    ShowExitGamePopup() : ShowControllerMenu("binary choice popup controller") {}

protected:
    platform::tween::Sequence ShowMenu() override;
};

class ShowFireStationMenu final : public ShowControllerMenu<FireStationMenuController> {
public:
    platform::fsm::EnumParam tab{this, "tab", "FireStationMenu.eTabGroup", {{"VEHICLES", 0}, {"PERKS", 1}}};

    ShowFireStationMenu() : ShowControllerMenu("fire station menu controller") {}

protected:
    platform::tween::Sequence ShowMenu() override;
};

class ShowGachaPrizesMenu final : public ShowControllerMenu<GachaPrizesMenuController> {
public:
    ShowGachaPrizesMenu() : ShowControllerMenu("gacha prizes menu controller") {}
};

class ShowLabMenu final : public ShowControllerMenu<LaboratoryMenuController> {
public:
    ShowLabMenu() : ShowControllerMenu("laboratory menu controller") {}
};

// The main menu lives outside the stack; the interface root shows and hides it.
class ShowMainMenu final : public ShowMenuBaseAction {
protected:
    platform::tween::Sequence ShowMenu() override;
    platform::tween::Sequence HideMenu() override;
};

class ShowMapMenu final : public ShowControllerMenu<DistrictsMenuController> {
public:
    ShowMapMenu() : ShowControllerMenu("districts menu controller") {}
};

class ShowPrestigeMenu final : public ShowControllerMenu<PrestigeMenuController> {
public:
    ShowPrestigeMenu() : ShowControllerMenu("prestige menu controller") {}
};

class ShowQuestsMenu final : public ShowControllerMenu<QuestsMenuController> {
public:
    ShowQuestsMenu() : ShowControllerMenu("quests menu controller") {}
};

class ShowSettingsMenu final : public ShowControllerMenu<SettingsMenuController> {
public:
    ShowSettingsMenu() : ShowControllerMenu("settings menu controller") {}
};

class ShowShopMenu final : public ShowControllerMenu<ShopMenuController> {
public:
    ShowShopMenu() : ShowControllerMenu("shop menu controller") {}
};

class ShowSquareMenu final : public ShowControllerMenu<SquareMenuController> {
public:
    ShowSquareMenu() : ShowControllerMenu("square menu controller") {}
};

// Through the controller's Show, which fills the screen once it is on the stack.
class ShowVideoProfitsMenu final : public ShowControllerMenu<VideoProfitsMenuController> {
public:
    ShowVideoProfitsMenu() : ShowControllerMenu("video profits menu controller") {}

protected:
    platform::tween::Sequence ShowMenu() override;
};

class ShowWelcomeBackMenu final : public ShowControllerMenu<WelcomeBackMenuController> {
public:
    ShowWelcomeBackMenu() : ShowControllerMenu("welcome back menu controller") {}
};

class ShowWorkshopMenu final : public ShowControllerMenu<WorkshopMenuController> {
public:
    ShowWorkshopMenu() : ShowControllerMenu("workshop menu controller") {}
};

} // namespace ui

#pragma once

#include "platform/fsm/FsmParam.h"
#include "platform/tween/Sequence.h"
#include "ui/flow/ShowMenuBaseAction.h"

#include <memory>

namespace ui {

class CardsCollectionMenuController;
class FireStationMenuController;
class GachaPrizesMenuController;
class LaboratoryMenuController;
class QuestsMenuController;
class SettingsMenuController;
class ShopMenuController;
class VideoProfitsMenuController;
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

class ShowVideoProfitsMenu final : public ShowControllerMenu<VideoProfitsMenuController> {
public:
    ShowVideoProfitsMenu() : ShowControllerMenu("video profits menu controller") {}
};

class ShowWorkshopMenu final : public ShowControllerMenu<WorkshopMenuController> {
public:
    ShowWorkshopMenu() : ShowControllerMenu("workshop menu controller") {}
};

} // namespace ui

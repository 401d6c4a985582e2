/*
 * Turns flow actions into calls on menu controllers, or on the interface root for the main menu.
 * Injection looks the controller up, `Ready` checks it before each use, and the show or hide hands
 * back the tween sequence of the menu it started. A missing controller, menu or root is logged and
 * gives an empty sequence. Most actions use the template as it is; the others override a step to
 * pass data, to call the controller's own show, or to coordinate with the main menu.
 */
#include "ui/flow/ShowMenuActions.h"

#include "platform/di/Container.h"
#include "platform/localization/Localization.h"
#include "ui/cinematics/DisasterCinematicMenuController.h"
#include "ui/cinematics/DistrictCinematicMenuController.h"
#include "ui/districts/DistrictsMenuController.h"
#include "ui/cards/CardsCollectionMenuController.h"
#include "ui/firestation/FireStationMenuController.h"
#include "ui/FireUISystem.h"
#include "ui/cards/GachaPrizesMenuController.h"
#include "ui/laboratory/LaboratoryMenuController.h"
#include "ui/prestige/PrestigeMenuController.h"
#include "ui/quests/QuestsMenuController.h"
#include "ui/settings/SettingsMenuController.h"
#include "ui/shop/ShopMenuController.h"
#include "ui/squares/SquareMenuController.h"
#include "ui/videoprofits/VideoProfitsMenuController.h"
#include "ui/welcomeback/WelcomeBackMenuController.h"
#include "ui/laboratory/WorkshopMenuController.h"
#include "ui/popups/BinaryChoicePopupController.h"

#include <fmt/format.h>

namespace ui {

using platform::tween::Sequence;

template <class Controller>
void ShowControllerMenu<Controller>::Inject(platform::di::Container& container)
{
    ShowMenuBaseAction::Inject(container);
    // A controller that is not bound leaves the pointer null here; it is reported only when the
    // action shows or hides.
    _controller = container.TryResolve<Controller>();
}

template <class Controller>
Controller* ShowControllerMenu<Controller>::Ready() const
{
    if (!_controller) {
        LogMissing(fmt::format("no {} is bound", _controllerName));
        return nullptr;
    }
    // The menu is checked on every call, since a bound controller can still be without one.
    if (!_controller->BaseMenu()) {
        LogMissing(fmt::format("the {} has no menu", _controllerName));
        return nullptr;
    }
    return _controller.get();
}

template <class Controller>
Sequence ShowControllerMenu<Controller>::ShowMenu()
{
    Controller* controller = Ready();
    // The qualified name calls the base version directly, without virtual dispatch, whatever
    // `ShowMenu` the controller itself declares. An action that needs the controller's own version
    // has to override this method.
    return controller ? controller->MenuControllerBase::ShowMenu() : Sequence();
}

// Actions that override only `ShowMenu`, such as those for the quit popup, the fire station and
// video profits, still hide through here.
template <class Controller>
Sequence ShowControllerMenu<Controller>::HideMenu()
{
    Controller* controller = Ready();
    return controller ? controller->MenuControllerBase::HideMenu() : Sequence();
}

Sequence ShowVideoProfitsMenu::ShowMenu()
{
    VideoProfitsMenuController* controller = Ready();
    return controller ? controller->Show() : Sequence();
}

// The template bodies live in this source file, so other files can link only against the
// instantiations listed here. A new controller needs its own line, with its full header included
// above.
template class ShowControllerMenu<CardsCollectionMenuController>;
template class ShowControllerMenu<DisasterCinematicMenuController>;
template class ShowControllerMenu<DistrictCinematicMenuController>;
template class ShowControllerMenu<BinaryChoicePopupController>;
template class ShowControllerMenu<FireStationMenuController>;
template class ShowControllerMenu<GachaPrizesMenuController>;
template class ShowControllerMenu<LaboratoryMenuController>;
template class ShowControllerMenu<DistrictsMenuController>;
template class ShowControllerMenu<PrestigeMenuController>;
template class ShowControllerMenu<QuestsMenuController>;
template class ShowControllerMenu<SettingsMenuController>;
template class ShowControllerMenu<ShopMenuController>;
template class ShowControllerMenu<SquareMenuController>;
template class ShowControllerMenu<VideoProfitsMenuController>;
template class ShowControllerMenu<WelcomeBackMenuController>;
template class ShowControllerMenu<WorkshopMenuController>;

// ---- the disaster overlay ----

Sequence ShowDisasterCinematicMenu::ShowMenu()
{
    DisasterCinematicMenuController* controller = Ready();
    if (!controller) return Sequence();
    // The main menu is hidden only after the controller proves ready, so a missing overlay does
    // not leave the screen without either. The sequence of that hide is dropped: the one returned
    // covers the overlay alone.
    if (uiSystem) uiSystem->HideMainMenu(nullptr);
    return controller->ShowMenu();
}

Sequence ShowDisasterCinematicMenu::HideMenu()
{
    DisasterCinematicMenuController* controller = Ready();
    if (!controller) return Sequence();
    Sequence sequence = controller->HideMenu();
    // The interface root, not the action: the main menu must come back even when the flow that hid
    // the overlay has gone on (or is gone) by then.
    sequence.OnComplete([root = uiSystem] {
        // The captured root is read when the hide ends, and nothing is shown if it has gone by
        // then.
        if (FireUISystem* alive = root.get()) alive->ShowMainMenu(nullptr);
    });
    return sequence;
}

// ---- the quit confirmation ----

Sequence ShowExitGamePopup::ShowMenu()
{
    BinaryChoicePopupController* popup = Ready();
    if (!popup) return Sequence();
    auto* texts = platform::localization::Localization::Shared();
    // Without a localization the key itself, UI_QUIT_DESC, becomes the message, so the popup still
    // has text.
    const std::string message = texts ? texts->Get(MESSAGE_KEY, MESSAGE_SHEET) : std::string(MESSAGE_KEY);
    // The callbacks receive the action as `self` and capture nothing, so they hold no pointer of
    // their own to it.
    return popup->ShowMenu(std::string(), message, ForThisEntry([](UIBaseAction& self) { self.SendEvent("YES"); }),
                           ForThisEntry([](UIBaseAction& self) { self.SendEvent("NO"); }), true);
}

// ---- the fire station ----

Sequence ShowFireStationMenu::ShowMenu()
{
    FireStationMenuController* controller = Ready();
    if (!controller) return Sequence();
    // The tab is handed over before the menu shows. The parameter's number is converted straight
    // to the menu's enum, PERKS being 1, so the values listed in the parameter must stay in step
    // with `eTabGroup`.
    controller->Setup(tab.As<FireStationMenu::eTabGroup>());
    return controller->ShowMenu();
}

// ---- the main menu ----

Sequence ShowMainMenu::ShowMenu()
{
    // There is no controller to check here, so the interface root takes the place of `Ready`.
    if (!uiSystem) {
        LogMissing("no interface root");
        return Sequence();
    }
    return uiSystem->ShowMainMenu(nullptr);
}

Sequence ShowMainMenu::HideMenu()
{
    // The root is checked again rather than relying on the check made at show time.
    if (!uiSystem) {
        LogMissing("no interface root");
        return Sequence();
    }
    return uiSystem->HideMainMenu(nullptr);
}

} // namespace ui

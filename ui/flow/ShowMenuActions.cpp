#include "ui/flow/ShowMenuActions.h"

#include "platform/di/Container.h"
#include "ui/CardsCollectionMenuController.h"
#include "ui/FireStationMenuController.h"
#include "ui/FireUISystem.h"
#include "ui/GachaPrizesMenuController.h"
#include "ui/LaboratoryMenuController.h"
#include "ui/QuestsMenuController.h"
#include "ui/SettingsMenuController.h"
#include "ui/ShopMenuController.h"
#include "ui/VideoProfitsMenuController.h"
#include "ui/WorkshopMenuController.h"

#include <fmt/format.h>

namespace ui {

using platform::tween::Sequence;

template <class Controller>
void ShowControllerMenu<Controller>::Inject(platform::di::Container& container)
{
    ShowMenuBaseAction::Inject(container);
    _controller = container.TryResolve<Controller>();
}

template <class Controller>
Controller* ShowControllerMenu<Controller>::Ready() const
{
    if (!_controller) {
        LogMissing(fmt::format("no {} is bound", _controllerName));
        return nullptr;
    }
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
    return controller ? controller->ShowMenu() : Sequence();
}

template <class Controller>
Sequence ShowControllerMenu<Controller>::HideMenu()
{
    Controller* controller = Ready();
    return controller ? controller->HideMenu() : Sequence();
}

template class ShowControllerMenu<CardsCollectionMenuController>;
template class ShowControllerMenu<FireStationMenuController>;
template class ShowControllerMenu<GachaPrizesMenuController>;
template class ShowControllerMenu<LaboratoryMenuController>;
template class ShowControllerMenu<QuestsMenuController>;
template class ShowControllerMenu<SettingsMenuController>;
template class ShowControllerMenu<ShopMenuController>;
template class ShowControllerMenu<VideoProfitsMenuController>;
template class ShowControllerMenu<WorkshopMenuController>;

// ---- the fire station ----

Sequence ShowFireStationMenu::ShowMenu()
{
    FireStationMenuController* controller = Ready();
    if (!controller) return Sequence();
    controller->Setup(tab.As<FireStationMenu::eTabGroup>());
    return controller->ShowMenu();
}

} // namespace ui

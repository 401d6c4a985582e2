/*
 * Binds each interface flow action type to the string the registry knows it by. One helper does
 * every registration and skips names already present, so an entry made earlier under the same name
 * is left alone.
 */
#include "ui/flow/RegisterFlowActions.h"

#include "platform/fsm/ActionRegistry.h"
#include "ui/flow/MenusBackgroundActions.h"
#include "ui/flow/ShowMenuActions.h"
#include "ui/flow/UIFlowActions.h"

namespace ui {

namespace {

// The type comes from the template argument and the name from the call, so nothing checks that the
// two agree.
template <class T>
void Action(platform::fsm::ActionRegistry& registry, const char* name)
{
    if (!registry.Contains(name)) registry.Register<T>(name);
}

} // namespace

void RegisterFlowActions(platform::fsm::ActionRegistry& registry)
{
    // The strings are independent of the class names: renaming a class leaves its registered name
    // as it was. All the names in this list are distinct, so the order of the calls does not
    // matter.
    Action<ShowCardsMenu>(registry, "ShowCardsMenu");
    Action<ShowDisasterCinematicMenu>(registry, "ShowDisasterCinematicMenu");
    Action<ShowDistrictCinematicMenu>(registry, "ShowDistrictCinematicMenu");
    Action<ShowExitGamePopup>(registry, "ShowExitGamePopup");
    Action<ShowFireStationMenu>(registry, "ShowFireStationMenu");
    Action<ShowGachaPrizesMenu>(registry, "ShowGachaPrizesMenu");
    Action<ShowLabMenu>(registry, "ShowLabMenu");
    Action<ShowMainMenu>(registry, "ShowMainMenu");
    // The name need not match the controller behind it: this action drives
    // `DistrictsMenuController`.
    Action<ShowMapMenu>(registry, "ShowMapMenu");
    Action<ShowPrestigeMenu>(registry, "ShowPrestigeMenu");
    Action<ShowQuestsMenu>(registry, "ShowQuestsMenu");
    Action<ShowSettingsMenu>(registry, "ShowSettingsMenu");
    Action<ShowShopMenu>(registry, "ShowShopMenu");
    Action<ShowSquareMenu>(registry, "ShowSquareMenu");
    Action<ShowVideoProfitsMenu>(registry, "ShowVideoProfitsMenu");
    Action<ShowWelcomeBackMenu>(registry, "ShowWelcomeBackMenu");
    Action<ShowWorkshopMenu>(registry, "ShowWorkshopMenu");
    // `MenusBackgroundAction` is abstract, so its three concrete subclasses are registered
    // instead.
    Action<ExpandMenusBackground>(registry, "ExpandMenusBackground");
    Action<ShrinkMenusBackground>(registry, "ShrinkMenusBackground");
    Action<HideMenusBackground>(registry, "HideMenusBackground");
    Action<IsMenuOpen>(registry, "IsMenuOpen");
    Action<SendEventToUIFlow>(registry, "SendEventToUIFlow");
    Action<TryShowWelcomeBackMenu>(registry, "TryShowWelcomeBackMenu");
}

} // namespace ui

#include "ui/flow/RegisterFlowActions.h"

#include "platform/fsm/ActionRegistry.h"
#include "ui/flow/ShowMenuActions.h"
#include "ui/flow/UIFlowActions.h"

namespace ui {

namespace {

template <class T>
void Action(platform::fsm::ActionRegistry& registry, const char* name)
{
    if (!registry.Contains(name)) registry.Register<T>(name);
}

} // namespace

void RegisterFlowActions(platform::fsm::ActionRegistry& registry)
{
    Action<ShowCardsMenu>(registry, "ShowCardsMenu");
    Action<ShowFireStationMenu>(registry, "ShowFireStationMenu");
    Action<ShowGachaPrizesMenu>(registry, "ShowGachaPrizesMenu");
    Action<ShowLabMenu>(registry, "ShowLabMenu");
    Action<ShowQuestsMenu>(registry, "ShowQuestsMenu");
    Action<ShowSettingsMenu>(registry, "ShowSettingsMenu");
    Action<ShowShopMenu>(registry, "ShowShopMenu");
    Action<ShowVideoProfitsMenu>(registry, "ShowVideoProfitsMenu");
    Action<ShowWorkshopMenu>(registry, "ShowWorkshopMenu");
    Action<IsMenuOpen>(registry, "IsMenuOpen");
    Action<SendEventToUIFlow>(registry, "SendEventToUIFlow");
    Action<TryShowWelcomeBackMenu>(registry, "TryShowWelcomeBackMenu");
}

} // namespace ui

#include "ui/RegisterTypes.h"
#include "ui/FireUIInstaller.h"
#include "ui/UIFlowActions.h"
#include "ui/UIBaseAction.h"
#include "ui/ShowMessagePopup.h"
#include "ui/FireStationMenu.h"
#include "ui/WorkshopMenu.h"
#include "ui/LaboratoryMenu.h"
#include "ui/PrestigeMenu.h"
#include "ui/SettingsMenu.h"
#include "ui/DistrictsMenu.h"
#include "ui/QuestsMenu.h"
#include "ui/VideoProfitsMenu.h"
#include "ui/WelcomeBackMenu.h"
#include "ui/GachaPrizesMenu.h"
#include "ui/CardsCollectionMenu.h"
#include "ui/ShopMenu.h"
#include "ui/VipMenu.h"
#include "ui/SquareMenu.h"
#include "ui/DisasterCinematicMenu.h"
#include "ui/DistrictCinematicMenu.h"
#include "ui/SpinInfoPopup.h"
#include "ui/popups/BinaryChoicePopup.h"
#include "ui/popups/ErrorPopup.h"
#include "ui/popups/LoadingPopup.h"
#include "ui/popups/MessagePopup.h"
#include "ui/header/HeaderCurrencyWidget.h"
#include "ui/header/HeaderGemsWidget.h"
#include "platform/fsm/FsmRuntime.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/ui/RegisterUiTypes.h"
#include "ui/framework/BackgroundParallax.h"
#include "ui/framework/BarParticleUIEffect.h"
#include "ui/framework/ButtonBase.h"
#include "ui/framework/ButtonRepeatable.h"
#include "ui/framework/ButtonToggle.h"
#include "ui/framework/CinematicMenuAnimation.h"
#include "ui/framework/DIInputModuleInstaller.h"
#include "ui/framework/DIUIInstaller.h"
#include "ui/framework/FilteredInputModule.h"
#include "ui/framework/FireMenuAnimation.h"
#include "ui/framework/GachaPrizesMenuAnimation.h"
#include "ui/framework/LoadingScreen.h"
#include "ui/framework/LoginErrorPopup.h"
#include "ui/framework/NewVersionPopup.h"
#include "ui/framework/NotificationsButton.h"
#include "ui/framework/ShowUpMenuAnimation.h"
#include "ui/framework/SlideUpMenuAnimation.h"
#include "ui/framework/StarsParticleUIEffect.h"
#include "ui/framework/TabButton.h"
#include "ui/framework/TabButtonsGroup.h"
#include "ui/framework/TaskInitializeUi.h"
#include "ui/framework/TextLocalize.h"
#include "ui/framework/UISystem.h"
#include "ui/framework/iPadCanvasScaler.h"

namespace ui {
void RegisterTypes(platform::engine::TypeRegistry& registry)
{
    (void)registry;
    registry.RegisterComponent<FireUIInstaller>("FireUIInstaller");
    registry.RegisterComponent<ShowMessagePopup>("ShowMessagePopup");
    // The game's menus, in the interface installer's order.
    registry.RegisterComponent<FireStationMenu>("FireStationMenu");
    registry.RegisterComponent<WorkshopMenu>("WorkshopMenu");
    registry.RegisterComponent<LaboratoryMenu>("LaboratoryMenu");
    registry.RegisterComponent<PrestigeMenu>("PrestigeMenu");
    registry.RegisterComponent<SettingsMenu>("SettingsMenu");
    registry.RegisterComponent<DistrictsMenu>("DistrictsMenu");
    registry.RegisterComponent<QuestsMenu>("QuestsMenu");
    registry.RegisterComponent<VideoProfitsMenu>("VideoProfitsMenu");
    registry.RegisterComponent<WelcomeBackMenu>("WelcomeBackMenu");
    registry.RegisterComponent<GachaPrizesMenu>("GachaPrizesMenu");
    registry.RegisterComponent<CardsCollectionMenu>("CardsCollectionMenu");
    registry.RegisterComponent<ShopMenu>("ShopMenu");
    registry.RegisterComponent<VipMenu>("VipMenu");
    registry.RegisterComponent<SquareMenu>("SquareMenu");
    registry.RegisterComponent<DisasterCinematicMenu>("DisasterCinematicMenu");
    registry.RegisterComponent<DistrictCinematicMenu>("DistrictCinematicMenu");
    registry.RegisterComponent<BinaryChoicePopup>("BinaryChoicePopup");
    registry.RegisterComponent<ErrorPopup>("ErrorPopup");
    registry.RegisterComponent<LoadingPopup>("LoadingPopup");
    registry.RegisterComponent<SpinInfoPopup>("SpinInfoPopup");
    registry.RegisterComponent<MessagePopup>("MessagePopup");
    registry.RegisterComponent<HeaderCurrencyWidget>("HeaderCurrencyWidget");
    registry.RegisterComponent<HeaderGemsWidget>("HeaderGemsWidget");
    registry.RegisterComponent<LoadingScreen>("LoadingScreen");
    registry.RegisterComponent<LoginErrorPopup>("LoginErrorPopup");
    registry.RegisterComponent<NewVersionPopup>("NewVersionPopup");
    registry.RegisterComponent<UISystem>("UISystem");
    registry.RegisterComponent<DIUIInstaller>("DIUIInstaller");
    registry.RegisterComponent<FilteredInputModule>("FilteredInputModule");
    registry.RegisterComponent<DIInputModuleInstaller>("DIInputModuleInstaller");
    registry.RegisterComponent<TaskInitializeUi>("TaskInitializeUi");
    registry.RegisterComponent<TextLocalize>("TextLocalize");
    registry.RegisterComponent<FireMenuAnimation>("FireMenuAnimation");
    registry.RegisterComponent<SlideUpMenuAnimation>("SlideUpMenuAnimation");
    registry.RegisterComponent<ShowUpMenuAnimation>("ShowUpMenuAnimation");
    registry.RegisterComponent<CinematicMenuAnimation>("CinematicMenuAnimation");
    registry.RegisterComponent<GachaPrizesMenuAnimation>("GachaPrizesMenuAnimation");
    registry.RegisterComponent<ButtonBase>("ButtonBase");
    registry.RegisterComponent<ButtonRepeatable>("ButtonRepeatable");
    registry.RegisterComponent<TabButton>("TabButton");
    registry.RegisterComponent<TabButtonsGroup>("TabButtonsGroup");
    registry.RegisterComponent<NotificationsButton>("NotificationsButton");
    registry.RegisterComponent<ButtonToggle>("ButtonToggle");
    registry.RegisterComponent<iPadCanvasScaler>("iPadCanvasScaler");
    registry.RegisterComponent<BarParticleUIEffect>("BarParticleUIEffect");
    registry.RegisterComponent<StarsParticleUIEffect>("StarsParticleUIEffect");
    registry.RegisterComponent<BackgroundParallax>("BackgroundParallax");
    platform::ui::RegisterUiTypes(registry);
    auto& actions = platform::fsm::FsmRuntime::Current().Actions();
    if (!actions.Contains("TryShowWelcomeBackMenu")) {
        actions.Register<TryShowWelcomeBackMenu>("TryShowWelcomeBackMenu");
        actions.Register<ShowWelcomeBackMenu>("ShowWelcomeBackMenu");
        actions.Register<ShowSquareMenu>("ShowSquareMenu");
    }
    if (!actions.Contains("ShowDistrictCinematicMenu")) {
        actions.Register<ShowDistrictCinematicMenu>("ShowDistrictCinematicMenu");
        actions.Register<HideDistrictCinematicMenu>("HideDistrictCinematicMenu");
    }
}
}

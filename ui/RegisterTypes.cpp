/*
 * Enters the interface's component classes in the type registry, pairing each C++ class with a
 * string name, and then hands over to two other registration functions. RegisterTypes is
 * straight-line code with no conditions: the component entries come first, then the platform's
 * interface types, and the flow actions last. The components go to the registry the caller passes
 * in, while the flow actions go to the action table of the current FsmRuntime, so one call touches
 * two separate tables. Menu controllers such as QuestsMenuController have no entry, since they are
 * injected objects and not scene components.
 */
#include "ui/RegisterTypes.h"
#include "ui/FireUIInstaller.h"
#include "ui/FireHeader.h"
#include "ui/dialog/DialogCharacterDisplayer.h"
#include "ui/dialog/DialogMessageWidget.h"
#include "ui/dialog/DialogPopup.h"
#include "ui/mainmenu/FireMainMenu.h"
#include "ui/mainmenu/FirestationButtonWidget.h"
#include "ui/mainmenu/TimedBonusWidget.h"
#include "ui/quests/QuestCompletedWidget.h"
#include "ui/quests/RecommendedQuestWidget.h"
#include "ui/videoprofits/VideoProfitsButtonWidget.h"
#include "ui/FireUISystem.h"
#include "ui/vip/SmallVipWidgetsController.h"
#include "ui/vip/SmallVipWidget.h"
#include "ui/flow/RegisterFlowActions.h"
#include "ui/flow/ShowMessagePopup.h"
#include "ui/firestation/FireStationMenu.h"
#include "ui/firestation/FireStationWidgets.h"
#include "ui/generators/GeneratorBonusSettings.h"
#include "ui/generators/GeneratorsTabWidget.h"
#include "ui/prestige/ManagerInfoWidget.h"
#include "ui/laboratory/WorkshopMenu.h"
#include "ui/laboratory/LaboratoryMenu.h"
#include "ui/prestige/PrestigeLoadingScreen.h"
#include "ui/prestige/PrestigeMenu.h"
#include "ui/settings/SettingsMenu.h"
#include "ui/settings/AudioSettingsWidget.h"
#include "ui/settings/GameCenterWidget.h"
#include "ui/settings/SupportWidget.h"
#include "ui/districts/DistrictsMenu.h"
#include "ui/videoprofits/VideoProfitsMenu.h"
#include "ui/welcomeback/WelcomeBackMenu.h"
#include "ui/shop/ShopMenu.h"
#include "ui/shop/ShopSpinWidget.h"
#include "ui/vip/VipMenu.h"
#include "ui/squares/SquareMenu.h"
#include "ui/cinematics/DisasterCinematicMenu.h"
#include "ui/cinematics/DistrictCinematicMenu.h"
#include "ui/quests/QuestInfoWidget.h"
#include "ui/quests/QuestsMenu.h"
#include "ui/cards/GachaPrizesMenu.h"
#include "ui/cards/CardBonusWidget.h"
#include "ui/cards/CardCollectionInfoWidget.h"
#include "ui/cards/CardCollectionWidget.h"
#include "ui/cards/CardInfoWidget.h"
#include "ui/cards/CardProgressBar.h"
#include "ui/cards/CardsCollectionMenu.h"
#include "ui/cards/CardsGridTab.h"
#include "ui/cards/SpinInfoPopup.h"
#include "ui/popups/BinaryChoicePopup.h"
#include "ui/popups/ErrorPopup.h"
#include "ui/popups/LoadingPopup.h"
#include "ui/popups/MessagePopup.h"
#include "ui/alerts/Alert.h"
#include "ui/alerts/DistrictsAlertsCalculator.h"
#include "ui/alerts/FireStationAlertsCalculator.h"
#include "ui/alerts/LaboratoryAlertsCalculator.h"
#include "ui/alerts/PrestigeAlertsCalculator.h"
#include "ui/alerts/QuestsAlertsCalculator.h"
#include "ui/alerts/WorkshopAlertsCalculator.h"
#include "ui/buttons/BuyButton.h"
#include "ui/buttons/FireTabButton.h"
#include "ui/buttons/FireTabButtonsGroup.h"
#include "ui/buttons/InfiniteScroll.h"
#include "ui/buttons/ToggleButton.h"
#include "ui/buttons/VideoButton.h"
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
// Fills the caller's registry in place. A new component needs its header included above and a line
// here; the compiler reports a type it does not know, but nothing at compile time notices a
// forgotten line.
void RegisterTypes(platform::engine::TypeRegistry& registry)
{
    (void)registry;
    // The name is a plain string that the compiler does not compare with the template argument, so
    // a misspelling still builds and enters the class under the wrong name. The strings in this
    // list are the class names without their namespace: ui::FireUIInstaller goes in as
    // FireUIInstaller.
    registry.RegisterComponent<FireUIInstaller>("FireUIInstaller");
    // Derives from UISystem, which has its own entry further down. The two are not
    // interchangeable: this class's JsonFields takes in the base's fields and adds the flow host,
    // top bar, VIP bar, backdrop and menu sounds.
    registry.RegisterComponent<FireUISystem>("FireUISystem");
    registry.RegisterComponent<FireHeader>("FireHeader");
    registry.RegisterComponent<FireMainMenu>("FireMainMenu");
    registry.RegisterComponent<DialogPopup>("DialogPopup");
    registry.RegisterComponent<DialogMessageWidget>("DialogMessageWidget");
    registry.RegisterComponent<DialogCharacterDisplayer>("DialogCharacterDisplayer");
    registry.RegisterComponent<FirestationButtonWidget>("FirestationButtonWidget");
    registry.RegisterComponent<TimedBonusWidget>("TimedBonusWidget");
    // No include above bears this name, so the class arrives through another header, as do
    // PrestigeBar and WaterTankWidget below. Before removing an include that looks idle, check
    // which of the listed types it brings in.
    registry.RegisterComponent<TimedBonusWidgetsController>("TimedBonusWidgetsController");
    registry.RegisterComponent<QuestCompletedWidget>("QuestCompletedWidget");
    registry.RegisterComponent<RecommendedQuestWidget>("RecommendedQuestWidget");
    registry.RegisterComponent<VideoProfitsButtonWidget>("VideoProfitsButtonWidget");
    // A component in spite of the Controller in its name: FireUISystem points to it with an engine
    // handle, _vipBar, whereas it keeps its menu controllers by shared pointer.
    registry.RegisterComponent<SmallVipWidgetsController>("SmallVipWidgetsController");
    registry.RegisterComponent<SmallVipWidget>("SmallVipWidget");
    // Not the popup itself, which is MessagePopup with its own entry below. This class comes from
    // the ui/flow headers but is entered here as a component, apart from the action table filled
    // at the end.
    registry.RegisterComponent<ShowMessagePopup>("ShowMessagePopup");
    // The game's menus, in the interface installer's order.
    registry.RegisterComponent<FireStationMenu>("FireStationMenu");
    registry.RegisterComponent<WorkshopMenu>("WorkshopMenu");
    // The header ui/LaboratoryMenu.h only forwards to ui/laboratory/LaboratoryMenu.h, included
    // above, so LaboratoryMenuController and this entry refer to the same class.
    registry.RegisterComponent<LaboratoryMenu>("LaboratoryMenu");
    // Adds no serialised fields to FireMenu, yet needs an entry under its own type:
    // PrestigeMenuController holds a handle to PrestigeMenu, which a plain FireMenu could not
    // fill. The same goes for QuestsMenu and GachaPrizesMenu.
    registry.RegisterComponent<PrestigeMenu>("PrestigeMenu");
    registry.RegisterComponent<PrestigeMultiplierTabWidget>("PrestigeMultiplierTabWidget");
    registry.RegisterComponent<PrestigeBar>("PrestigeBar");
    registry.RegisterComponent<SettingsMenu>("SettingsMenu");
    registry.RegisterComponent<AudioSettingsWidget>("AudioSettingsWidget");
    registry.RegisterComponent<GameCenterWidget>("GameCenterWidget");
    registry.RegisterComponent<SupportWidget>("SupportWidget");
    registry.RegisterComponent<DistrictsMenu>("DistrictsMenu");
    registry.RegisterComponent<DistrictInfoWidget>("DistrictInfoWidget");
    registry.RegisterComponent<QuestsMenu>("QuestsMenu");
    registry.RegisterComponent<QuestInfoWidget>("QuestInfoWidget");
    registry.RegisterComponent<VideoProfitsMenu>("VideoProfitsMenu");
    registry.RegisterComponent<WelcomeBackMenu>("WelcomeBackMenu");
    registry.RegisterComponent<GachaPrizesMenu>("GachaPrizesMenu");
    registry.RegisterComponent<CardsCollectionMenu>("CardsCollectionMenu");
    registry.RegisterComponent<CardsGridTab>("CardsGridTab");
    registry.RegisterComponent<CardCollectionWidget>("CardCollectionWidget");
    registry.RegisterComponent<CardCollectionInfoWidget>("CardCollectionInfoWidget");
    registry.RegisterComponent<CardInfoWidget>("CardInfoWidget");
    registry.RegisterComponent<CardProgressBar>("CardProgressBar");
    registry.RegisterComponent<CardBonusWidget>("CardBonusWidget");
    registry.RegisterComponent<ShopMenu>("ShopMenu");
    registry.RegisterComponent<ShopSpinWidget>("ShopSpinWidget");
    registry.RegisterComponent<VipMenu>("VipMenu");
    registry.RegisterComponent<SquareMenu>("SquareMenu");
    registry.RegisterComponent<SquareInfoWidget>("SquareInfoWidget");
    // The locked and unlocked contents are two classes whose names differ by two letters; swapping
    // their strings would still compile and would enter each under the other's name.
    registry.RegisterComponent<SquareInfoLockedContent>("SquareInfoLockedContent");
    registry.RegisterComponent<SquareInfoUnlockedContent>("SquareInfoUnlockedContent");
    registry.RegisterComponent<SquareBonusWidget>("SquareBonusWidget");
    registry.RegisterComponent<DisasterCinematicMenu>("DisasterCinematicMenu");
    registry.RegisterComponent<DistrictCinematicMenu>("DistrictCinematicMenu");
    registry.RegisterComponent<BinaryChoicePopup>("BinaryChoicePopup");
    registry.RegisterComponent<ErrorPopup>("ErrorPopup");
    // This is the component. LoadingPopupController, which holds the visible flag and the show and
    // hide counts, is an ordinary class outside MenuControllerBase and gets no entry.
    registry.RegisterComponent<LoadingPopup>("LoadingPopup");
    registry.RegisterComponent<SpinInfoPopup>("SpinInfoPopup");
    registry.RegisterComponent<MessagePopup>("MessagePopup");
    // The generator cards and the station screen's parts.
    registry.RegisterComponent<GeneratorBonusSettingsInstaller>("GeneratorBonusSettingsInstaller");
    registry.RegisterComponent<GeneratorInfoWidget>("GeneratorInfoWidget");
    registry.RegisterComponent<GeneratorProgressBarWidget>("GeneratorProgressBarWidget");
    registry.RegisterComponent<ProductionWidget>("ProductionWidget");
    // With no namespace in the string, a class of the same short name from another namespace would
    // ask for this very name in the registry.
    registry.RegisterComponent<BonusWidget>("BonusWidget");
    registry.RegisterComponent<VehicleBonusWidget>("VehicleBonusWidget");
    registry.RegisterComponent<GeneratorsTabWidget>("GeneratorsTabWidget");
    registry.RegisterComponent<FireStationVehiclesContent>("FireStationVehiclesContent");
    registry.RegisterComponent<FireStationPerksContent>("FireStationPerksContent");
    registry.RegisterComponent<WaterTankWidget>("WaterTankWidget");
    registry.RegisterComponent<CaptainWidget>("CaptainWidget");
    registry.RegisterComponent<ManagerInfoWidget>("ManagerInfoWidget");
    registry.RegisterComponent<ManagerMultiplierWidget>("ManagerMultiplierWidget");
    registry.RegisterComponent<HeaderCurrencyWidget>("HeaderCurrencyWidget");
    registry.RegisterComponent<HeaderGemsWidget>("HeaderGemsWidget");
    registry.RegisterComponent<Alert>("Alert");
    registry.RegisterComponent<FireStationAlertsCalculator>("FireStationAlertsCalculator");
    registry.RegisterComponent<DistrictsAlertsCalculator>("DistrictsAlertsCalculator");
    registry.RegisterComponent<LaboratoryAlertsCalculator>("LaboratoryAlertsCalculator");
    registry.RegisterComponent<WorkshopAlertsCalculator>("WorkshopAlertsCalculator");
    registry.RegisterComponent<PrestigeAlertsCalculator>("PrestigeAlertsCalculator");
    registry.RegisterComponent<QuestsAlertsCalculator>("QuestsAlertsCalculator");
    registry.RegisterComponent<BuyButton>("BuyButton");
    registry.RegisterComponent<FireTabButton>("FireTabButton");
    registry.RegisterComponent<FireTabButtonsGroup>("FireTabButtonsGroup");
    registry.RegisterComponent<ToggleButton>("ToggleButton");
    registry.RegisterComponent<VideoButton>("VideoButton");
    registry.RegisterComponent<InfiniteScroll>("InfiniteScroll");
    registry.RegisterComponent<LoadingScreen>("LoadingScreen");
    // FireUISystem's serialised field prestigeLoadingScreen is typed to this class, so the plain
    // LoadingScreen entry above does not cover it.
    registry.RegisterComponent<PrestigeLoadingScreen>("PrestigeLoadingScreen");
    registry.RegisterComponent<PrestigeLoadingScreenInfoTabWidget>("PrestigeLoadingScreenInfoTabWidget");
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
    // A different class from ToggleButton above: this one has its header in ui/framework, that one
    // in ui/buttons. TabButton and FireTabButton are likewise separate entries, so check the exact
    // name before changing either.
    registry.RegisterComponent<ButtonToggle>("ButtonToggle");
    // The lower-case first letter belongs to the class name, and the string repeats it exactly.
    registry.RegisterComponent<iPadCanvasScaler>("iPadCanvasScaler");
    registry.RegisterComponent<BarParticleUIEffect>("BarParticleUIEffect");
    registry.RegisterComponent<StarsParticleUIEffect>("StarsParticleUIEffect");
    registry.RegisterComponent<BackgroundParallax>("BackgroundParallax");
    // Passes the same registry on, so the platform's interface types join the ones above. Without
    // this call they would be left out, although the lines above had all run.
    platform::ui::RegisterUiTypes(registry);
    // Current() is read at the time of the call, so the actions go to whichever runtime is current
    // then. The table is bound by reference, which makes RegisterFlowActions fill the runtime's
    // own table and not a copy. Calling RegisterTypes again with another registry would still
    // reach the current runtime's actions.
    auto& actions = platform::fsm::FsmRuntime::Current().Actions();
    RegisterFlowActions(actions);
}
}

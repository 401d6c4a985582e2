/*
 * Fills the container with the interface root, the menus named in the scene's data, the
 * controllers that drive them, the statistics screens and the dialogue. JsonFields ties the
 * handles to their data names, so they have to be read before InstallBindings uses them. Menus are
 * bound as existing instances, while controllers are bound by type as singles. A menu handle that
 * resolves to nothing costs its own binding and an error line, and the installation goes on.
 */
#include "ui/FireUIInstaller.h"

#include "platform/di/Container.h"
#include "platform/engine/Log.h"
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
#include "ui/cards/SpinInfoPopupController.h"
#include "ui/StatisticsScreens.h"
#include "ui/videoprofits/VideoProfitsMenuController.h"
#include "ui/vip/VipMenuController.h"
#include "ui/welcomeback/WelcomeBackMenuController.h"
#include "ui/laboratory/WorkshopMenuController.h"
#include "ui/dialog/DialogGameInstaller.h"
#include "ui/popups/BinaryChoicePopupController.h"
#include "ui/popups/ErrorPopupController.h"
#include "ui/popups/LoadingPopupController.h"
#include "ui/popups/MessagePopupController.h"

namespace ui {

void FireUIInstaller::JsonFields(platform::json::FieldList<FireUIInstaller>& f)
{
    // The strings are the keys looked up in the data: a member can be renamed freely, but changing
    // a string leaves its handle unset in data written with the old one. A new menu needs a line
    // here, a BindMenu call and a controller binding.
    f.Field("_uiSystem", &FireUIInstaller::_uiSystem);
    f.Field("_uiCanvaScaler", &FireUIInstaller::_uiCanvaScaler);
    f.Field("_fireStationMenu", &FireUIInstaller::_fireStationMenu);
    f.Field("_workshopMenu", &FireUIInstaller::_workshopMenu);
    f.Field("_laboratoryMenu", &FireUIInstaller::_laboratoryMenu);
    f.Field("_prestigeMenu", &FireUIInstaller::_prestigeMenu);
    f.Field("_settingsMenu", &FireUIInstaller::_settingsMenu);
    f.Field("_districtsMenu", &FireUIInstaller::_districtsMenu);
    f.Field("_questsMenu", &FireUIInstaller::_questsMenu);
    f.Field("_videoProfitsMenu", &FireUIInstaller::_videoProfitsMenu);
    f.Field("_welcomeBackMenu", &FireUIInstaller::_welcomeBackMenu);
    f.Field("_gachaPrizesMenu", &FireUIInstaller::_gachaPrizesMenu);
    f.Field("_cardsCollectionMenu", &FireUIInstaller::_cardsCollectionMenu);
    f.Field("_shopMenu", &FireUIInstaller::_shopMenu);
    f.Field("_vipMenu", &FireUIInstaller::_vipMenu);
    f.Field("_squareMenu", &FireUIInstaller::_squareMenu);
    f.Field("_disasterCinematicMenu", &FireUIInstaller::_disasterCinematicMenu);
    f.Field("_districtCinematicMenu", &FireUIInstaller::_districtCinematicMenu);
    f.Field("_binaryChoicePopup", &FireUIInstaller::_binaryChoicePopup);
    f.Field("_errorPopup", &FireUIInstaller::_errorPopup);
    f.Field("_loadingPopup", &FireUIInstaller::_loadingPopup);
    f.Field("_spinInfoPopup", &FireUIInstaller::_spinInfoPopup);
    f.Field("_messagePopup", &FireUIInstaller::_messagePopup);
    f.Field("_dialogPopup", &FireUIInstaller::_dialogPopup);
}

namespace {

// A field that names no menu leaves its menu unbound: its controller then has none, which the
// interface root reports once and leaves out.
template <class M>
void BindMenu(platform::di::Container& container, const platform::engine::Handle<M>& field, const char* fieldName)
{
    // M comes from the handle's type, so the menu is bound under its own class. The field name
    // only feeds the error text: an empty shop handle logs "FireUIInstaller: _shopMenu names no
    // menu of its type."
    if (M* menu = field.get()) container.Bind<M>().FromInstance(menu);
    else platform::engine::Log::Error(std::string("FireUIInstaller: ") + fieldName + " names no menu of its type.");
}

} // namespace

void FireUIInstaller::InstallBindings(platform::di::Container& container)
{
    // A request for the base class is passed on to the FireUISystem binding made just below, so
    // both types lead to the same object.
    container.Bind<UISystem>().ToResolve<FireUISystem>();
    if (FireUISystem* system = _uiSystem.get()) {
        container.Bind<FireUISystem>().FromInstance(system);
    } else {
        platform::engine::Log::Error("FireUIInstaller: _uiSystem is not set; the game has no interface.");
        // Without the scene's object the type is still bound, so a FireUISystem can be resolved;
        // it holds none of the handles that the scene's data would have set.
        container.Bind<FireUISystem>().AsSingle();
    }
    // The scaler is optional: when unset it is left unbound and nothing is logged.
    if (platform::ui::CanvasScaler* scaler = _uiCanvaScaler.get()) container.Bind<platform::ui::CanvasScaler>().FromInstance(scaler);

    // The string repeats the key from JsonFields, so an error line points at the field to fill in
    // the data. _dialogPopup is not in this list because it goes to its own installer below.
    BindMenu(container, _fireStationMenu, "_fireStationMenu");
    BindMenu(container, _workshopMenu, "_workshopMenu");
    BindMenu(container, _laboratoryMenu, "_laboratoryMenu");
    BindMenu(container, _prestigeMenu, "_prestigeMenu");
    BindMenu(container, _settingsMenu, "_settingsMenu");
    BindMenu(container, _districtsMenu, "_districtsMenu");
    BindMenu(container, _questsMenu, "_questsMenu");
    BindMenu(container, _videoProfitsMenu, "_videoProfitsMenu");
    BindMenu(container, _welcomeBackMenu, "_welcomeBackMenu");
    BindMenu(container, _gachaPrizesMenu, "_gachaPrizesMenu");
    BindMenu(container, _cardsCollectionMenu, "_cardsCollectionMenu");
    BindMenu(container, _shopMenu, "_shopMenu");
    BindMenu(container, _vipMenu, "_vipMenu");
    BindMenu(container, _squareMenu, "_squareMenu");
    BindMenu(container, _disasterCinematicMenu, "_disasterCinematicMenu");
    BindMenu(container, _districtCinematicMenu, "_districtCinematicMenu");
    BindMenu(container, _binaryChoicePopup, "_binaryChoicePopup");
    BindMenu(container, _errorPopup, "_errorPopup");
    BindMenu(container, _loadingPopup, "_loadingPopup");
    BindMenu(container, _spinInfoPopup, "_spinInfoPopup");
    BindMenu(container, _messagePopup, "_messagePopup");

    // Controllers are bound whether or not their menu was. Here one single serves two types:
    // whoever resolves IFireStationMenuEventsListener reaches the same controller as the interface
    // root, so the screen's state is not split over two objects.
    container.Bind<FireStationMenuController, IFireStationMenuEventsListener>().To<FireStationMenuController>().AsSingle();
    container.Bind<WorkshopMenuController>().AsSingle();
    container.Bind<LaboratoryMenuController>().AsSingle();
    container.Bind<PrestigeMenuController>().AsSingle();
    container.Bind<SettingsMenuController>().AsSingle();
    container.Bind<DistrictsMenuController, IDistrictsMenuEventsListener>().To<DistrictsMenuController>().AsSingle();
    container.Bind<QuestsMenuController, IQuestsMenuEventsListener>().To<QuestsMenuController>().AsSingle();
    container.Bind<VideoProfitsMenuController>().AsSingle();
    container.Bind<WelcomeBackMenuController>().AsSingle();
    container.Bind<GachaPrizesMenuController>().AsSingle();
    container.Bind<CardsCollectionMenuController>().AsSingle();
    container.Bind<ShopMenuController>().AsSingle();
    container.Bind<VipMenuController>().AsSingle();
    container.Bind<SquareMenuController>().AsSingle();
    container.Bind<DisasterCinematicMenuController>().AsSingle();
    container.Bind<DistrictCinematicMenuController>().AsSingle();
    container.Bind<BinaryChoicePopupController>().AsSingle();
    container.Bind<ErrorPopupController>().AsSingle();
    container.Bind<LoadingPopupController>().AsSingle();
    container.Bind<SpinInfoPopupController>().AsSingle();
    container.Bind<MessagePopupController>().AsSingle();

    // Code that resolves the interface from meta needs to know nothing of the class in ui that
    // answers it.
    container.Bind<meta::statistics::IStatisticsScreens>().To<StatisticsScreens>().AsSingle();

    if (_dialogPopup.get()) {
        // The dialogue installer takes its popup from a static member, so that member has to be
        // set before Install runs.
        DialogGameInstaller::dialogPopup = _dialogPopup;
        DialogGameInstaller dialogue;
        container.Install(dialogue);
    } else {
        platform::engine::Log::Error("FireUIInstaller: _dialogPopup names no dialogue popup; the game has no dialogue.");
    }
}

} // namespace ui

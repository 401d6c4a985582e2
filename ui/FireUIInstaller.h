/*
 * Holds the scene's handles to the interface root, its menus and its popups, and declares the
 * installer that binds them. The handles are filled from the scene's data through the names in
 * JsonFields, and InstallBindings then reads them to fill the container.
 */
#pragma once

#include "platform/di/MonoInstaller.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/ui/CanvasScaler.h"
#include "ui/firestation/FireStationMenu.h"
#include "ui/laboratory/WorkshopMenu.h"
#include "ui/laboratory/LaboratoryMenu.h"
#include "ui/prestige/PrestigeMenu.h"
#include "ui/settings/SettingsMenu.h"
#include "ui/districts/DistrictsMenu.h"
#include "ui/videoprofits/VideoProfitsMenu.h"
#include "ui/welcomeback/WelcomeBackMenu.h"
#include "ui/shop/ShopMenu.h"
#include "ui/vip/VipMenu.h"
#include "ui/squares/SquareMenu.h"
#include "ui/cinematics/DisasterCinematicMenu.h"
#include "ui/cinematics/DistrictCinematicMenu.h"
#include "ui/quests/QuestsMenu.h"
#include "ui/cards/GachaPrizesMenu.h"
#include "ui/cards/CardsCollectionMenu.h"
#include "ui/cards/SpinInfoPopup.h"
#include "ui/popups/BinaryChoicePopup.h"
#include "ui/popups/ErrorPopup.h"
#include "ui/popups/LoadingPopup.h"
#include "ui/popups/MessagePopup.h"
#include "ui/FireUISystem.h"
#include "ui/dialog/DialogPopup.h"
#include "ui/framework/Menu.h"

namespace ui {


// Composes the game's interface root with its menus and their controllers.
class FireUIInstaller : public platform::di::MonoInstaller {
public:
    // Unset, it is an error: InstallBindings logs it and binds the FireUISystem type as a single
    // in its place.
    platform::engine::Handle<FireUISystem> _uiSystem;
    // Optional; an unset scaler is just not bound. The data key has the same spelling as the
    // member.
    platform::engine::Handle<platform::ui::CanvasScaler> _uiCanvaScaler;
    // From here to _messagePopup the members follow one pattern: a handle that names a menu is
    // bound as that menu's instance, and an empty one is logged by name and skipped. Their
    // controllers are bound by type in InstallBindings and need no member here.
    platform::engine::Handle<FireStationMenu> _fireStationMenu;
    platform::engine::Handle<WorkshopMenu> _workshopMenu;
    platform::engine::Handle<LaboratoryMenu> _laboratoryMenu;
    platform::engine::Handle<PrestigeMenu> _prestigeMenu;
    platform::engine::Handle<SettingsMenu> _settingsMenu;
    platform::engine::Handle<DistrictsMenu> _districtsMenu;
    platform::engine::Handle<QuestsMenu> _questsMenu;
    platform::engine::Handle<VideoProfitsMenu> _videoProfitsMenu;
    platform::engine::Handle<WelcomeBackMenu> _welcomeBackMenu;
    platform::engine::Handle<GachaPrizesMenu> _gachaPrizesMenu;
    platform::engine::Handle<CardsCollectionMenu> _cardsCollectionMenu;
    platform::engine::Handle<ShopMenu> _shopMenu;
    platform::engine::Handle<VipMenu> _vipMenu;
    platform::engine::Handle<SquareMenu> _squareMenu;
    platform::engine::Handle<DisasterCinematicMenu> _disasterCinematicMenu;
    platform::engine::Handle<DistrictCinematicMenu> _districtCinematicMenu;
    platform::engine::Handle<BinaryChoicePopup> _binaryChoicePopup;
    platform::engine::Handle<ErrorPopup> _errorPopup;
    platform::engine::Handle<LoadingPopup> _loadingPopup;
    platform::engine::Handle<SpinInfoPopup> _spinInfoPopup;
    platform::engine::Handle<MessagePopup> _messagePopup;
    // Handed to the dialogue installer, which binds the dialogue service over it.
    platform::engine::Handle<DialogPopup> _dialogPopup;

    // Has to run after the handles are filled, since it reads them on the spot and later changes
    // to them do not reach the bindings.
    void InstallBindings(platform::di::Container& container) override;
    static void JsonFields(platform::json::FieldList<FireUIInstaller>& f);
};

} // namespace ui

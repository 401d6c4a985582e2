/*
 * Declares the station screen: serialized handles to its widgets, injected services, and per-show
 * state that a copy does not take over. Callers use SetListener, then SetData, then Refresh after
 * changes; the protected overrides follow the menu's life cycle and release the station on hide.
 */
#pragma once

#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/FireMenu.h"
#include "ui/buttons/FireTabButtonsGroup.h"
#include "ui/firestation/FireStationWidgets.h"
#include "ui/generators/GeneratorInfoWidget.h"

#include <functional>
#include <memory>

namespace game::districts {
class IDistrictsSystem;
}
namespace meta {
class IGameplayEventsListener;
}

namespace ui {

// The station nearest the camera: its main card, water tank, captain, and its vehicles and perks tabs.
class FireStationMenu : public FireMenu {
public:
    // The values double as tab indexes: SetData passes one to the tab group's Select, and
    // OnTabSelected compares the index it gets with them, so 0 has to stay the vehicles button and
    // 1 the perks button.
    enum class eTabGroup { VEHICLES = 0, PERKS = 1 };
    using Predicate = std::function<bool(const game::generators::IGeneratorController&)>;

    FireStationMenu() = default;
    // Copies the serialized handles and nothing else of this class: the copy starts with no
    // services, station, listener or running sequence, and with _listeningTabs false, so it can
    // subscribe for itself.
    FireStationMenu(const FireStationMenu& other)
        : FireMenu(other), _title(other._title), _rect(other._rect), _stationMainWidget(other._stationMainWidget),
          _waterTankWidget(other._waterTankWidget), _captainWidget(other._captainWidget),
          _bottomTabGroup(other._bottomTabGroup), _vehiclesContent(other._vehiclesContent),
          _perksContent(other._perksContent)
    {
    }

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void SetListener(IGeneratorInfoWidgetEventsListener* listener);
    // `tab` is an eTabGroup value; a null station is stored but fills nothing.
    void SetData(game::stations::FireStationController* station, int tab);
    void Refresh();
    GeneratorInfoWidget* GetFirstVehicleInfoWidget(const Predicate& predicate) const;
    WaterTankWidget* WaterTank() const { return _waterTankWidget.get(); }
    GeneratorInfoWidget* StationMainWidget() const { return _stationMainWidget.get(); }
    // Null before SetData and after the screen is hidden.
    game::stations::FireStationController* FireStation() const { return _fireStation; }
    FireStationVehiclesContent* VehiclesContent() const { return _vehiclesContent.get(); }
    FireStationPerksContent* PerksContent() const { return _perksContent.get(); }

    // station(<id>) besides the menu's own state.
    void AppendDumpTags(std::vector<std::string>& tags) const override;

    std::shared_ptr<game::districts::IDistrictsSystem> _districtsSystem;
    std::shared_ptr<meta::IGameplayEventsListener> _gameplayEventsListener;
    platform::engine::Handle<platform::ui::Text> _title;
    platform::engine::Handle<platform::ui::ScrollRect> _rect;
    platform::engine::Handle<GeneratorInfoWidget> _stationMainWidget;
    platform::engine::Handle<WaterTankWidget> _waterTankWidget;
    platform::engine::Handle<CaptainWidget> _captainWidget;
    platform::engine::Handle<FireTabButtonsGroup> _bottomTabGroup;
    platform::engine::Handle<FireStationVehiclesContent> _vehiclesContent;
    platform::engine::Handle<FireStationPerksContent> _perksContent;

    // A widget handle added to the class needs an entry here and one in the copy constructor, or
    // it stays empty after loading or in a copy.
    static void JsonFields(platform::json::FieldList<FireStationMenu>& f)
    {
        f.Base<FireMenu>();
        f.Field("_title", &FireStationMenu::_title);
        f.Field("_rect", &FireStationMenu::_rect);
        f.Field("_stationMainWidget", &FireStationMenu::_stationMainWidget);
        f.Field("_waterTankWidget", &FireStationMenu::_waterTankWidget);
        f.Field("_captainWidget", &FireStationMenu::_captainWidget);
        f.Field("_bottomTabGroup", &FireStationMenu::_bottomTabGroup);
        f.Field("_vehiclesContent", &FireStationMenu::_vehiclesContent);
        f.Field("_perksContent", &FireStationMenu::_perksContent);
    }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void PreShow() override;
    void PostHide() override;
    void TickInternal(float deltaTime) override;

private:
    void OnTabSelected(int index);
    void ShowTab(int index);

    // Borrowed, not owned, and cleared in PostHide.
    game::stations::FireStationController* _fireStation = nullptr;
    IGeneratorInfoWidgetEventsListener* _infoWidgetListener = nullptr;
    // The current tab switch; killed before a new one starts and on dispose.
    platform::tween::Sequence _tabGroupSequence;
    // Meaningful only while _listeningTabs is true.
    platform::engine::Event<int>::Id _tabListener = 0;
    bool _listeningTabs = false;
    // True just while SetData selects the opening tab, to tell it from the player's choice.
    bool _selectingTab = false;
};

} // namespace ui

/*
 * Runs the station screen by passing one station and the screen's life cycle on to its child
 * widgets. The controller sets the listener, then the data; SetData stores the station, fills the
 * widgets, spawns the tabs and opens one of them, after which ticks and refreshes keep them
 * current until PostHide lets the station go. Player tab choices arrive through the tab group's
 * event and end in ShowTab, as the opening choice does. A child widget that is missing is skipped.
 */
#include "ui/firestation/FireStationMenu.h"

#include "game/districts/DistrictController.h"
#include "game/districts/DistrictModel.h"
#include "game/districts/IDistrictsSystem.h"
#include "game/stations/FireStationController.h"
#include "meta/IGameplayEventsListener.h"
#include "platform/di/Container.h"
#include "platform/tween/TweenManager.h"
#include "ui/buttons/BuyButton.h"
#include "ui/generators/GeneratorWidgetsSupport.h"

#include <fmt/format.h>

namespace ui {

using generators_detail::SetLabel;
using platform::di::Need;
using platform::engine::Handle;

// Both services are optional: without districts the title is left as it is, without the events
// listener tab switches go unreported.
platform::di::NeedList FireStationMenu::Needs()
{
    platform::di::NeedList needs = FireMenu::Needs();
    needs.push_back(Need::Optional<game::districts::IDistrictsSystem>());
    needs.push_back(Need::Optional<meta::IGameplayEventsListener>());
    return needs;
}

void FireStationMenu::Inject(platform::di::Container& container)
{
    FireMenu::Inject(container);
    _districtsSystem = container.TryResolve<game::districts::IDistrictsSystem>();
    _gameplayEventsListener = container.TryResolve<meta::IGameplayEventsListener>();
}

void FireStationMenu::InitializeInternal()
{
    FireMenu::InitializeInternal();
    if (auto* card = _stationMainWidget.get()) card->Initialize();
    if (auto* tank = _waterTankWidget.get()) tank->Initialize();
    if (auto* captain = _captainWidget.get()) captain->Initialize();
    if (auto* content = _vehiclesContent.get()) content->Initialize();
    if (auto* content = _perksContent.get()) content->Initialize();
    if (auto* group = _bottomTabGroup.get()) group->Initialize();
}

void FireStationMenu::DisposeInternal()
{
    // The running tab switch is stopped first, before the contents it fades are disposed; the
    // widgets then go in the reverse of their initialization order.
    _tabGroupSequence.Kill(false);
    if (auto* group = _bottomTabGroup.get()) group->Dispose();
    if (auto* content = _perksContent.get()) content->Dispose();
    if (auto* content = _vehiclesContent.get()) content->Dispose();
    if (auto* captain = _captainWidget.get()) captain->Dispose();
    if (auto* tank = _waterTankWidget.get()) tank->Dispose();
    if (auto* card = _stationMainWidget.get()) card->Dispose();
    FireMenu::DisposeInternal();
}

void FireStationMenu::SubscribeToEventsInternal()
{
    FireMenu::SubscribeToEventsInternal();
    if (auto* card = _stationMainWidget.get()) card->SubscribeToEvents();
    if (auto* tank = _waterTankWidget.get()) tank->SubscribeToEvents();
    if (auto* captain = _captainWidget.get()) captain->SubscribeToEvents();
    if (auto* content = _vehiclesContent.get()) content->SubscribeToEvents();
    if (auto* content = _perksContent.get()) content->SubscribeToEvents();
    // The flag keeps a repeated subscribe from adding a second listener, whose id would overwrite
    // the one needed to remove the first.
    if (auto* group = _bottomTabGroup.get(); group && !_listeningTabs) {
        const Handle<FireStationMenu> self = Handle<FireStationMenu>::From(this);
        _tabListener = group->onTabSelected.Add([self](int index) {
            if (auto* menu = self.get()) menu->OnTabSelected(index);
        });
        _listeningTabs = true;
    }
}

void FireStationMenu::UnSubscribeToEventsInternal()
{
    if (auto* group = _bottomTabGroup.get(); group && _listeningTabs) group->onTabSelected.Remove(_tabListener);
    // Cleared even if the group is already gone, so the next subscribe can listen again.
    _listeningTabs = false;
    if (auto* content = _perksContent.get()) content->UnSubscribeToEvents();
    if (auto* content = _vehiclesContent.get()) content->UnSubscribeToEvents();
    if (auto* captain = _captainWidget.get()) captain->UnSubscribeToEvents();
    if (auto* tank = _waterTankWidget.get()) tank->UnSubscribeToEvents();
    if (auto* card = _stationMainWidget.get()) card->UnSubscribeToEvents();
    FireMenu::UnSubscribeToEventsInternal();
}

// Set before SetData: the tabs take the listener when they are spawned, and SetData spawns them.
void FireStationMenu::SetListener(IGeneratorInfoWidgetEventsListener* listener)
{
    _infoWidgetListener = listener;
    if (auto* card = _stationMainWidget.get()) card->SetListener(listener);
    if (auto* content = _vehiclesContent.get()) content->SetListener(listener);
    if (auto* content = _perksContent.get()) content->SetListener(listener);
}

void FireStationMenu::SetData(game::stations::FireStationController* station, int tab)
{
    // Stored before the null check, so a null station stops the widgets' refreshes and ticks while
    // they keep what they show; PostHide is what empties them.
    _fireStation = station;
    if (!station) return;
    if (_districtsSystem) {
        if (auto district = _districtsSystem->FindByNumber(station->Model().districtNumber); district && district->model)
            SetLabel(_title, district->model->Name());
    }
    if (auto* card = _stationMainWidget.get()) card->SetData(station->MainGenerator());
    if (auto* tank = _waterTankWidget.get()) tank->SetData(station);
    if (auto* captain = _captainWidget.get()) captain->SetData(station);
    if (auto* content = _vehiclesContent.get()) {
        content->SetData(station);
        // Vehicle tabs are built from the stored station, so the content's SetData has to come
        // first; the perks come from the generators system and need no station.
        content->SpawnTabs();
    }
    if (auto* content = _perksContent.get()) content->SpawnTabs();
    // Opening on a tab is not the player's choice: the relay hears nothing of it.
    if (auto* group = _bottomTabGroup.get()) {
        // OnTabSelected returns at once while this is set, so the switch is done once, by the
        // ShowTab call below, whether or not Select raises the event.
        _selectingTab = true;
        group->Select(tab);
        _selectingTab = false;
    }
    ShowTab(tab);
}

void FireStationMenu::ShowTab(int index)
{
    // A new switch drops the one still running, so that two sequences do not fade the same
    // contents against each other.
    _tabGroupSequence.Kill(false);
    _tabGroupSequence = platform::tween::TweenManager::Current().NewSequence();
    auto* vehicles = _vehiclesContent.get();
    auto* perks = _perksContent.get();
    if (index == static_cast<int>(eTabGroup::PERKS)) {
        // The incoming tab is refreshed before it fades in, and Hide is appended before Show, so
        // one content is gone before the other appears. An index that is neither 0 nor 1 starts no
        // fade.
        if (perks) perks->RefreshTabs();
        if (vehicles) _tabGroupSequence.Append(vehicles->Hide());
        if (perks) _tabGroupSequence.Append(perks->Show());
    } else if (index == static_cast<int>(eTabGroup::VEHICLES)) {
        if (vehicles) vehicles->RefreshTabs();
        if (perks) _tabGroupSequence.Append(perks->Hide());
        if (vehicles) _tabGroupSequence.Append(vehicles->Show());
    }
}

void FireStationMenu::OnTabSelected(int index)
{
    if (_selectingTab) return;
    ShowTab(index);
    if (!_gameplayEventsListener) return;
    if (index == static_cast<int>(eTabGroup::VEHICLES)) _gameplayEventsListener->OnFireStationMenuTabSwitch("VEHICLES");
    else if (index == static_cast<int>(eTabGroup::PERKS)) _gameplayEventsListener->OnFireStationMenuTabSwitch("PERKS");
}

void FireStationMenu::Refresh()
{
    if (!_fireStation) return;
    if (auto* card = _stationMainWidget.get()) card->Refresh();
    if (auto* tank = _waterTankWidget.get()) tank->Refresh();
    if (auto* captain = _captainWidget.get()) captain->Refresh();
    if (auto* content = _vehiclesContent.get()) content->RefreshTabs();
    if (auto* content = _perksContent.get()) content->RefreshTabs();
}

// Asks the vehicle tabs in spawn order and returns the first card that fits. The card belongs to a
// pooled tab, so do not keep it past PostHide or the next SetData, which both despawn the tabs.
GeneratorInfoWidget* FireStationMenu::GetFirstVehicleInfoWidget(const Predicate& predicate) const
{
    auto* content = _vehiclesContent.get();
    if (!content) return nullptr;
    for (auto* tab : content->Tabs())
        if (auto* card = tab->GetFirstWidget(predicate)) return card;
    return nullptr;
}

void FireStationMenu::PreShow()
{
    FireMenu::PreShow();
    // Every show starts from the same scroll position, whatever the last one left.
    if (auto* scroll = _rect.get()) scroll->SetVerticalNormalizedPosition(1.0f);
}

void FireStationMenu::PostHide()
{
    FireMenu::PostHide();
    if (auto* content = _vehiclesContent.get()) {
        // The tabs hold pointers to the station's vehicles, and the content's SetData just stores
        // its pointer, so despawning is a separate step.
        content->DespawnTabs();
        content->SetData(nullptr);
    }
    if (auto* content = _perksContent.get()) content->DespawnTabs();
    // A hidden screen holds no station: a prestige may remove it before the next show.
    _fireStation = nullptr;
    if (auto* card = _stationMainWidget.get()) card->SetData(nullptr);
    if (auto* tank = _waterTankWidget.get()) tank->SetData(nullptr);
    if (auto* captain = _captainWidget.get()) captain->SetData(nullptr);
}

void FireStationMenu::TickInternal(float deltaTime)
{
    FireMenu::TickInternal(deltaTime);
    // Without a station the widgets do not tick, though the base menu still does.
    if (!_fireStation) return;
    // Every card's buttons check the balance: one look-up of each currency serves them all.
    BuyButton::CurrencyScope currencies;
    if (auto* card = _stationMainWidget.get()) card->Tick(deltaTime);
    if (auto* tank = _waterTankWidget.get()) tank->Tick(deltaTime);
    if (auto* captain = _captainWidget.get()) captain->Tick(deltaTime);
    if (auto* content = _vehiclesContent.get()) content->Tick(deltaTime);
    if (auto* content = _perksContent.get()) content->Tick(deltaTime);
}

void FireStationMenu::AppendDumpTags(std::vector<std::string>& tags) const
{
    FireMenu::AppendDumpTags(tags);
    if (_fireStation) tags.push_back(fmt::format("station({})", _fireStation->Model().id));
}

} // namespace ui

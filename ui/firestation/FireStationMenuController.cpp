/*
 * Chooses the nearest station, puts it on the screen and carries out what the widgets report.
 * Setup stores the tab and the station and then fills the screen. The water callbacks arrive after
 * the purchase has gone through and pass it on to the gameplay listener, while the captain is paid
 * for here. A completed action ends in RefreshMenu, so the screen shows the new state.
 */
#include "ui/firestation/FireStationMenuController.h"

#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/MoneyCurrencyController.h"
#include "game/generators/IGeneratorController.h"
#include "game/stations/FireStationController.h"
#include "game/stations/IFireStationsSystem.h"
#include "kernel/assertions/Debug.h"
#include "meta/IGameplayEventsListener.h"
#include "platform/di/Container.h"
#include "scene/ICameraService.h"
#include "game/stations/ClosestFireStation.h"

namespace ui {

using platform::di::Need;

platform::di::NeedList FireStationMenuController::Needs()
{
    platform::di::NeedList needs = MenuController<FireStationMenu>::Needs();
    needs.push_back(Need::Optional<game::stations::IFireStationsSystem>());
    needs.push_back(Need::Optional<meta::IGameplayEventsListener>());
    needs.push_back(Need::Optional<scene::ICameraService>());
    needs.push_back(Need::Optional<game::currencies::ICurrenciesService>());
    return needs;
}

void FireStationMenuController::Inject(platform::di::Container& container)
{
    MenuController<FireStationMenu>::Inject(container);
    _fireStationsSystem = container.TryResolve<game::stations::IFireStationsSystem>();
    _gameplayEventsListener = container.TryResolve<meta::IGameplayEventsListener>();
    _cameraService = container.TryResolve<scene::ICameraService>();
    _currenciesService = container.TryResolve<game::currencies::ICurrenciesService>();
}

game::stations::FireStationController* FireStationMenuController::FindClosestFireStation() const
{
    if (!_fireStationsSystem) return nullptr;
    // Without a camera service the focus falls back to the world origin.
    const glm::vec3 focus = _cameraService ? _cameraService->FocusedPoint() : glm::vec3(0.0f);
    return const_cast<game::stations::FireStationController*>(
        game::stations::FindClosestFireStation(*_fireStationsSystem, focus));
}

void FireStationMenuController::Setup(FireStationMenu::eTabGroup tab)
{
    _tab = tab;
    _fireStation = FindClosestFireStation();
    // The screen is left untouched in this case, and with a null _fireStation the captain's button
    // does nothing.
    if (!_fireStation) {
        kernel::Debug::LogError("#UI# No fire station to show");
        return;
    }
    auto* screen = GetMenu();
    if (!screen) return;
    // The listener goes in first because SetData spawns the tabs that take it.
    screen->SetListener(this);
    screen->SetData(_fireStation, static_cast<int>(tab));
}

void FireStationMenuController::RefreshMenu()
{
    if (auto* screen = GetMenu()) screen->Refresh();
}

void FireStationMenuController::OnGeneratorLevelUp(game::generators::IGeneratorController& generator)
{
    if (_gameplayEventsListener) _gameplayEventsListener->OnGeneratorLevelUp(generator);
    RefreshMenu();
}

void FireStationMenuController::OnWaterCapacityUpgraded()
{
    // The deposit is refreshed before the menu reads it again.
    if (_fireStation && _fireStation->Deposit()) _fireStation->Deposit()->Refresh();
    if (_gameplayEventsListener) _gameplayEventsListener->OnWaterCapacityUpgraded();
    RefreshMenu();
}

void FireStationMenuController::OnWaterGenerationUpgraded()
{
    auto* deposit = _fireStation ? _fireStation->Deposit() : nullptr;
    if (deposit) deposit->Refresh();
    // The level is read after the widget's LevelUp succeeded, so it is the one just reached.
    // Without a generator nothing is reported, but the menu is still refreshed.
    if (_gameplayEventsListener && deposit && deposit->GenerationGenerator())
        _gameplayEventsListener->OnWaterGenerationUpgraded(deposit->GenerationGenerator()->Level());
    RefreshMenu();
}

void FireStationMenuController::OnUnlockCaptainButtonClick()
{
    if (!_fireStation) return;
    const auto money = _currenciesService ? _currenciesService->Money() : nullptr;
    const double price = _fireStation->GetCaptainPrice();
    // Checked before spending: with a price of 500 and 400 in money this returns and nothing
    // changes.
    if (!money || !money->CanAffordCurrencyPrice(price)) return;
    // The captain is unlocked only once the spend has succeeded, so a refused payment leaves the
    // station as it was.
    if (!money->SpendAmount(price, "CAPTAIN", _fireStation->Model().id, "")) return;
    _fireStation->Model().UnlockCaptain();
    RefreshMenu();
}

} // namespace ui
